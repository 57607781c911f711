#pragma once

// Components that fit an object to the screen. They take the screen as centred on the origin.

#include <string>
#include <vector>

#include "sprites/TouchObject.h"

/// Brings its object back at the opposite edge when it leaves the screen, and holds it at depth 0.
class ObjectOnScreen final : public ObjBase {
public:
    /// How far the object may pass an edge.
    float dx = 0;
    float dy = 0;

    void describe(Fields& fields) override;

private:
    void onFrame() override;
};

/// Puts its object on an edge or in a corner of the screen, once.
class ObjectOnSide final : public TouchObject {
public:
    enum class AlignX { NONE, LEFT, RIGHT };
    enum class AlignY { NONE, BOTTOM, TOP };

    AlignX alignX = AlignX::NONE;
    AlignY alignY = AlignY::NONE;

    void describe(Fields& fields) override;

    /// Converts a length.
    static float screen2World(float v) { return screenToWorldX(v); }
    /// Goes back to the edges as they were at the start step.
    void Redraw();

private:
    void onStart() override;

    // Half the screen, in world units.
    float DX = 0;
    float DY = 0;
};

inline EnumNames<ObjectOnSide::AlignX> enumNames(ObjectOnSide::AlignX) {
    using enum ObjectOnSide::AlignX;
    return {{"NONE", NONE}, {"LEFT", LEFT}, {"RIGHT", RIGHT}};
}

inline EnumNames<ObjectOnSide::AlignY> enumNames(ObjectOnSide::AlignY) {
    using enum ObjectOnSide::AlignY;
    return {{"NONE", NONE}, {"BOTTOM", BOTTOM}, {"TOP", TOP}};
}

/// Keeps its object on the top edge of the ad banner or, without one, on the bottom edge of the screen.
class ObjectUpperBanner final : public ObjBase {
public:
    /// For a banner `h` pixels high, and a main camera of that orthographic size.
    void correctPlace(float h, float size);

private:
    void onStart() override { onFrame(); }
    void onFrame() override;

    float bannerH = -1;
    float cameraSize = -1;
};

/// Shows other objects, and lets them be heard, according to how far its own has moved along x.
class ObjectOnMoveFader final : public ObjBase {
public:
    /// Of objects that are active at the start step. One that is named twice has two spans.
    std::vector<std::string> objNames;
    /// For each name, the offsets at which the object is shown. Only x and the width count.
    std::vector<Rect> visibleRanges;
    /// The width of the fade at either end of a span.
    float fadeSize = 100;

    void describe(Fields& fields) override;

    /// Sets the alpha and the volume of all that is drawn in the tree. At 0 it takes no touches either.
    static void SetAlfa(Ref<Object> obj, float a);

private:
    void onStart() override;
    void onFrame() override;

    bool isShownAt(const Ref<Object>& obj, float offset) const;
    float alphaAt(const Rect& span, float offset) const;

    std::vector<Ref<Object>> objs;  ///< one for each range
    Vec3 startPos{0};
};
