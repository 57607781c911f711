#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/content/FieldText.h"
#include "platform/scene/Object.h"

/// Sets texts in the glyph pictures of a font atlas, one sprite to a letter.
class FONT {
public:
    enum class FontType { GLOW_BLACK, GLOW_WHITE, BASE, BOLD, BROWN, ORANGE, BLACK, BOLD_BROWN };
    enum class Align { CENTER, LEFT, RIGHT };
    /// Which line lies at y 0.
    enum class VAlign { MIDDLE, TOP, BOTTOM };

    // The materials. All have the measures of `BASE`.
    static constexpr std::string_view GLOW_BLACK = "font-glow-black";
    static constexpr std::string_view GLOW_WHITE = "font-glow-white";
    static constexpr std::string_view BASE = "font-base";
    static constexpr std::string_view BOLD = "font-bold";
    static constexpr std::string_view BOLD_BROWN = "font-bold-brown";
    static constexpr std::string_view BROWN = "font-base-brown";
    static constexpr std::string_view ORANGE = "font-base-orange";
    static constexpr std::string_view BLACK = "font-base-black";

    /// The size at which their pictures are drawn unscaled.
    static constexpr int SIZE_BASE = 90;
    static constexpr char32_t spaceX = U'\u00A0';
    static constexpr const char* TEXT_OBJECT = "text-data";

    /// A new object at the origin, scaled to `size`, whose children are the letters. Lines end only where the
    /// text says so. A glyph that the font lacks is an error in the log, once, and leaves a gap.
    static Object& getText(int size, FontType fontType, Align align, VAlign valign, std::string_view text);
    /// The same in the material `fontMatName`, measured by the atlas `baseMatName`.
    static Object& getText(int size, std::string_view fontMatName, std::string_view baseMatName, Align align,
                           VAlign valign, int sizeBase, std::string_view text);
    /// The same at a world position, below `parentTrans`.
    static Object& outText(float x0, float y0, float z0, Ref<Object> parentTrans, int size, FontType fontType,
                           Align align, VAlign valign, std::string_view text);

    /// The size of a capital I, from which wrapped text takes its gaps.
    static Vec2 getSpaceSize(int size, std::string_view baseName = BASE, int sizeBase = SIZE_BASE);
    static std::string_view getMatName(FontType fontType);
    static std::string getPicName(char32_t character);
    static bool isSpace(char32_t character) { return character == U' ' || character == spaceX; }
    static bool isEnter(char32_t character) { return character == U'\n' || character == U'\\'; }
    /// Aligns the letters of a line that begins at x 0.
    static void shiftRow(std::span<const Ref<Object>> row, float width, Align align);
};

EnumNames<FONT::FontType> enumNames(FONT::FontType);
EnumNames<FONT::Align> enumNames(FONT::Align);
EnumNames<FONT::VAlign> enumNames(FONT::VAlign);
