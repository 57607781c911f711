/*
 * Lays a text out and paints it letter by letter. `prepare` breaks it into lines, with smaller
 * letters where that is allowed and needed, and keeps the result; `draw` places that result in the
 * current rectangle, so `prepare` has to run before it after a change of text, size or spacing.
 * The wrapped block is measured in font sizes and is multiplied by `fittedSize` wherever units of
 * the rectangle are needed.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <limits>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/content/Fields.h"
#include "platform/ui/Painter.h"
#include "platform/ui/Typeface.h"

namespace {

constexpr float SHRINK_STEP = 0.95f;
/// A report of the letters that the typeface lacks names this many of them at most, and the text by its
/// beginning: a long table of foreign letters is one short line.
constexpr size_t MOST_LACKING_NAMED = 24;
constexpr size_t NAMING_LENGTH = 40;

/// The share of the spare room that lies before the text: none, half or all of it.
template <class Alignment>
float leadingShare(Alignment alignment) {
    // Relies on the enumerators counting 0, 1, 2: `Left` and `Top` give 0, `Center` and `Middle`
    // 0.5, `Right` and `Bottom` 1.
    return static_cast<float>(alignment) / 2;
}

Color faded(Color color, float alpha) {
    color.a *= alpha;
    return color;
}

}  // namespace

void Text::describe(Fields& fields) {
    Graphic::describe(fields);
    fields.add("text", text);
    fields.add("fontSize", fontSize);
    fields.add("minFontSize", minFontSize);
    fields.add("lineSpacing", lineSpacing);
    fields.add("align", align);
    fields.add("verticalAlign", verticalAlign);
    fields.add("outline", outline);
    fields.add("outlineColor", outlineColor);
    fields.add("shadow", shadow);
    fields.add("shadowColor", shadowColor);
    fields.add("foreign", foreign);
}

void Text::prepare() {
    const Shape wanted{rectTransform().rect().size(), fontSize, minFontSize, lineSpacing};
    if (wanted == shape && text == wrappedText) return;
    const std::u32string characters = toCharacters(text);
    // A mere change of size or spacing wraps again without repeating the report.
    if (text != wrappedText) reportMissingCharacters(characters);
    shape = wanted;
    wrappedText = text;

    // From 36 with a minimum of 34 this tries 36, 34.2 and 34, and keeps the last even if the text
    // still doesn't fit.
    for (fittedSize = fontSize;; fittedSize = std::max(fittedSize * SHRINK_STEP, minFontSize)) {
        // A width of 360 is 10 font sizes at 36 but 12 at 30, so the lines are broken anew for
        // each size tried.
        const float room = shape.room.x > 0 ? shape.room.x / fittedSize : std::numeric_limits<float>::max();
        wrapped = TextBlock::wrap(characters, room);
        if (fits() || minFontSize <= 0 || fittedSize <= minFontSize) break;
    }
}

void Text::reportMissingCharacters(std::u32string_view characters) const {
    std::u32string lacking;
    bool more = false;
    for (const char32_t character : characters) {
        const bool named = lacking.find(character) != std::u32string::npos;
        if (character == U'\n' || named || typeface().has(character)) continue;
        if (lacking.size() == MOST_LACKING_NAMED) {
            more = true;
            break;
        }
        lacking += character;
    }
    if (lacking.empty()) return;

    std::string codes;
    for (const char32_t character : lacking) codes += fmt::format(" U+{:04X}", uint32_t{character});
    const std::string lack = fmt::format("{}: the typeface has no{}{} for \"{}{}\"", path(), codes,
                                         more ? " and more" : "", toUtf8(characters.substr(0, NAMING_LENGTH)),
                                         characters.size() > NAMING_LENGTH ? "…" : "");
    if (foreign) return Log::warning("{}", lack);
    Log::error("{}", lack);
}

float Text::height() const {
    return static_cast<float>(wrapped.lines.size()) * lineSpacing * fittedSize;
}

bool Text::fits() const {
    return (shape.room.x == 0 || wrapped.width <= shape.room.x / fittedSize) &&
           (shape.room.y == 0 || height() <= shape.room.y);
}

void Text::draw(Painter& painter) const {
    // Painted from back to front. The alpha of `color` fades shadow and outline along with the
    // letters.
    if (shadow != Vec2(0)) {
        if (outline > 0) drawLetters(painter, shadow, outline, faded(shadowColor, color.a));
        drawLetters(painter, shadow, 0, faded(shadowColor, color.a));
    }
    if (outline > 0) drawLetters(painter, Vec2(0), outline, faded(outlineColor, color.a));
    drawLetters(painter, Vec2(0), 0, color);
}

void Text::drawLetters(Painter& painter, Vec2 offset, float band, Color ink) const {
    Typeface& letters = typeface();
    const Rect rect = rectTransform().rect();
    // Y grows upwards. In the middle of a rectangle 100 high, a text of 90 starts 5 below the
    // upper edge; a text that is too high has negative spare room and reaches out equally at both
    // ends.
    const float top = rect.max().y - (rect.height - height()) * leadingShare(verticalAlign);
    // Capitals and digits sit in the middle of their line, so that a label looks centred on its button.
    Vec2 pen{0, top - (lineSpacing + letters.capitalHeight()) / 2 * fittedSize};
    for (const TextBlock::Line& line : wrapped.lines) {
        pen.x = rect.x + (rect.width - line.width * fittedSize) * leadingShare(align);
        for (const char32_t character : line.characters) {
            painter.letter(character, pen + offset, fittedSize, band, ink);
            pen.x += letters.advance(character) * fittedSize;
        }
        pen.y -= lineSpacing * fittedSize;
    }
}
