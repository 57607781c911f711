#pragma once

#include <string>

#include "platform/content/FieldText.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextBlock.h"

/// Plain text, wrapped to the width of its rectangle if that has one. It takes no pointer unless told to. The
/// characters that the typeface lacks are one error in the log for each text that holds them.
class Text final : public Graphic {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    std::string text;
    float fontSize = 36;
    /// Above 0, the letters shrink as far as this to fit the rectangle.
    float minFontSize = 0;
    /// From one line to the next, in font sizes.
    float lineSpacing = 1.25f;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// The width of an outline, and the offset of a shadow; 0 for none.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadow{0};
    Color shadowColor{0, 0, 0, 0.5f};

    /// The text comes from outside the game, so the characters that the typeface lacks are only a warning.
    bool foreign = false;

    Text() { takesPointer = false; }

    void describe(Fields& fields) override;
    void prepare() override;
    void draw(Painter& painter) const override;

    // As it was last laid out.
    const TextBlock& block() const { return wrapped; }
    float shownFontSize() const { return fittedSize; }
    /// False when the letters reach out of the rectangle.
    bool fits() const;

    friend EnumNames<Align> enumNames(Align) {
        return {{"Left", Align::Left}, {"Center", Align::Center}, {"Right", Align::Right}};
    }
    friend EnumNames<VerticalAlign> enumNames(VerticalAlign) {
        using enum VerticalAlign;
        return {{"Top", Top}, {"Middle", Middle}, {"Bottom", Bottom}};
    }

private:
    /// What the breaking into lines depends on, beside the text.
    struct Shape {
        Vec2 room{0};
        float fontSize = 0, minFontSize = 0, lineSpacing = 0;

        bool operator==(const Shape&) const = default;
    };

    void reportMissingCharacters(std::u32string_view characters) const;
    float height() const;
    void drawLetters(Painter& painter, Vec2 offset, float band, Color ink) const;

    std::string wrappedText;
    Shape shape;
    TextBlock wrapped;
    float fittedSize = 0;
};
