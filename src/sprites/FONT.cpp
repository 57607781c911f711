/*
 * Builds a text as a block object with one sprite for each visible character. A pen walks through
 * the characters in the atlas's base units, and each finished row is shifted for its alignment.
 * Then the whole block is shifted vertically and scaled once to the wanted size. Measures come
 * from the base atlas and pictures from the chosen material, so materials that share an atlas are
 * laid out alike.
 */
#include "sprites/FONT.h"

#include <vector>

#include "platform/base/Log.h"
#include "sprites/ResourceManager.h"
#include "sprites/TextureMapPlist.h"

namespace {

// The glyphs that lend their measures.
constexpr char32_t HEIGHT_GLYPH = U'I';
constexpr char32_t SPACE_GLYPH = U'i';
constexpr char32_t MISSING_GLYPH = U'?';

/// The gap between letters is the font's base size divided by this.
constexpr float SIZES_PER_GAP = 15;
constexpr double LINE_HEIGHT = 1.2;
constexpr double LINE_SPACING = 1.15;

/// Measures the characters of one font, in its base units.
struct Metrics {
    std::string_view fontMatName;
    Asset<TextureMapPlist> atlas;
    int sizeBase;

    // The distance to the next character is the gap plus the glyph's width. At base size 90 the
    // gap is 6, so a glyph 30 wide advances the pen by 36. An unknown character takes the width of
    // "?", and if that is missing too, just the gap.
    int advance(char32_t character) const {
        const std::string picName = FONT::getPicName(FONT::isSpace(character) ? SPACE_GLYPH : character);
        const TextureMapItem* glyph = atlas->getItem(picName);
        if (!glyph) {
            if (ResourceManager::isNewlyMissing(fontMatName, picName)) {
                Log::error("FONT.getText error! picName={} don't exist in fontMatName={}!", picName,
                           fontMatName);
            }
            glyph = atlas->getItem(FONT::getPicName(MISSING_GLYPH));
        }
        return roundToInt(sizeBase / SIZES_PER_GAP + (glyph ? glyph->GetTextureSize().x : 0));
    }
};

Vec2 capitalSize(const TextureMapPlist& atlas) {
    const TextureMapItem* glyph = atlas.getItem(FONT::getPicName(HEIGHT_GLYPH));
    return glyph ? glyph->spriteSize : Vec2(0);
}

void shift(std::span<const Ref<Object>> letters, Vec2 offset) {
    for (const Ref<Object>& letter : letters) letter->setLocalXY(letter->localXY() + offset);
}

}  // namespace

Object& FONT::getText(int size, FontType fontType, Align align, VAlign valign, std::string_view text) {
    return getText(size, getMatName(fontType), BASE, align, valign, SIZE_BASE, text);
}

Object& FONT::getText(int size, std::string_view fontMatName, std::string_view baseMatName, Align align,
                      VAlign valign, int sizeBase, std::string_view text) {
    Object& block = Object::create(TEXT_OBJECT);
    const Metrics metrics{fontMatName, ResourceManager::getAtlas(baseMatName), sizeBase};
    // A capital 60 high gives a line height of 72. The next line then lies 1.15 times that lower,
    // at -83 after rounding.
    const int lineHeight = roundToInt(LINE_HEIGHT * capitalSize(*metrics.atlas).y);

    Vec2 pen{0};
    std::vector<Ref<Object>> row;
    for (const char32_t character : toCharacters(text)) {
        if (isEnter(character)) {
            // A row can be aligned only now, when its full width is known. The pen's x is that
            // width, as each row starts at 0.
            shiftRow(row, pen.x, align);
            row.clear();
            // An empty line takes no height.
            if (pen.x > 0) pen = Vec2(0, roundToInt(pen.y - LINE_SPACING * lineHeight));
            continue;
        }
        // Spaces also advance the pen but get no sprite, so a line of nothing but spaces still has
        // a width and takes its height.
        const float advance = metrics.advance(character);
        if (!isSpace(character)) {
            // Naming the letters spares the game's dice, which a change of language must not roll.
            const std::string picName = getPicName(character);
            Object& letter = ResourceManager::createSprite(fontMatName, picName, picName);
            letter.setParentKeepingLocal(block);
            // The letter is placed by its middle, half its advance to the right of the pen.
            letter.setLocalXY(pen + Vec2(advance / 2, 0));
            row.emplace_back(letter);
        }
        pen.x += advance;
    }
    // The last row has no line end after it, so it is aligned here.
    shiftRow(row, pen.x, align);

    // The pen's y is now that of the last line, 0 or below. With two lines at 0 and -83, MIDDLE
    // lifts the letters by 41.5 and BOTTOM by 83, which brings the last line to 0.
    if (valign != VAlign::TOP) shift(block.children(), {0, valign == VAlign::MIDDLE ? -pen.y / 2 : -pen.y});
    // The scale comes last and on the block alone, so the letters' positions stay in base units.
    // Size 30 at base 90 draws them at a third.
    block.setLocalScale(Vec3(divideOr(size, sizeBase)));
    return block;
}

Object& FONT::outText(float x0, float y0, float z0, Ref<Object> parentTrans, int size, FontType fontType,
                      Align align, VAlign valign, std::string_view text) {
    Object& block = getText(size, fontType, align, valign, text);
    block.setPosition({x0, y0, z0});
    block.setParent(parentTrans);
    return block;
}

// A row 100 wide moves left by 50 for CENTER and by 100 for RIGHT, which puts its middle or its
// right end at x 0.
void FONT::shiftRow(std::span<const Ref<Object>> row, float width, Align align) {
    if (align != Align::LEFT) shift(row, {align == Align::CENTER ? -width / 2 : -width, 0});
}

Vec2 FONT::getSpaceSize(int size, std::string_view baseName, int sizeBase) {
    return capitalSize(*ResourceManager::getAtlas(baseName)) * divideOr(size, sizeBase);
}

std::string_view FONT::getMatName(FontType fontType) {
    switch (fontType) {
        case FontType::GLOW_BLACK: return GLOW_BLACK;
        case FontType::GLOW_WHITE: return GLOW_WHITE;
        case FontType::BOLD: return BOLD;
        case FontType::BROWN: return BROWN;
        case FontType::ORANGE: return ORANGE;
        case FontType::BLACK: return BLACK;
        case FontType::BOLD_BROWN: return BOLD_BROWN;
        default: return BASE;
    }
}

// Codes of two or three digits are padded to four: "I" is 73 and gives "font-0073.png", while 1049
// gives "font-1049.png". The names must match those in the atlas.
std::string FONT::getPicName(char32_t character) {
    const auto code = static_cast<uint32_t>(character);
    return fmt::format("font-{}{}.png", code < 100 ? "00" : code < 1000 ? "0" : "", code);
}

EnumNames<FONT::FontType> enumNames(FONT::FontType) {
    using enum FONT::FontType;
    return {
        {"GLOW_BLACK", GLOW_BLACK}, {"GLOW_WHITE", GLOW_WHITE}, {"BASE", BASE},   {"BOLD", BOLD},
        {"BROWN", BROWN},           {"ORANGE", ORANGE},         {"BLACK", BLACK}, {"BOLD_BROWN", BOLD_BROWN}};
}

EnumNames<FONT::Align> enumNames(FONT::Align) {
    using enum FONT::Align;
    return {{"CENTER", CENTER}, {"LEFT", LEFT}, {"RIGHT", RIGHT}};
}

EnumNames<FONT::VAlign> enumNames(FONT::VAlign) {
    using enum FONT::VAlign;
    return {{"MIDDLE", MIDDLE}, {"TOP", TOP}, {"BOTTOM", BOTTOM}};
}
