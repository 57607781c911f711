#pragma once

// The progress indicators that count in whole things.

#include <string>

#include "sprites/ProgressBar.h"

/// A row that spans the distance between its two prototypes, however many items it has.
class ProgressTimer final : public ProgressBar {
public:
    Vec3 getDV() override;

private:
    Vec2 protoDV{0};
};

/// Its children, in the order of the numbers in their names, are pale until they are counted.
class ProgressBarAssembled final : public ProgressBar {
public:
    using ProgressBar::Redraw;
    void Redraw(float count, bool inverted) override;

private:
    void onStart() override;
};

/// Stacks up copies of the things that it is given.
class ProgressBarCollector final : public ProgressBar {
public:
    float dY = 30;

    void describe(Fields& fields) override;

    using ProgressBar::AddCount;
    using ProgressBar::Redraw;
    void AddCount(Ref<Object> obj) override;
    void Reset() override;
    void Redraw(float, bool) override {}

private:
    void onStart() override;
};

/// Shows a share of the scene's objects that have a tag.
class ProgressBarTags final : public ProgressBar {
public:
    std::string itemsTag = "ITEM";
    /// In any order, not in that of the numbers in their names.
    bool random = false;
    int countCross = 0;

    void describe(Fields& fields) override;

    using ProgressBar::Redraw;
    void Redraw(float count, bool inverted) override;
    /// Takes one off the count, from the next drawing on.
    void SetCross(int) override { ++countCross; }

private:
    void findItems();
};
