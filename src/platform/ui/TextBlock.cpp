/*
 * Fills lines greedily, word by word, with widths summed from the typeface's advances.
 */
#include "platform/ui/TextBlock.h"

#include <algorithm>

#include "platform/ui/Typeface.h"

namespace {

float widthOf(std::u32string_view characters) {
    float width = 0;
    for (const char32_t character : characters) width += typeface().advance(character);
    return width;
}

}  // namespace

TextBlock TextBlock::wrap(std::u32string_view text, float room) {
    TextBlock block;
    const float blank = typeface().advance(U' ');
    bool beginsParagraph = true;
    // Going on to `begin == text.size()` gives an empty text one empty line, and a text that ends
    // in a line feed an empty last one.
    for (size_t begin = 0; begin <= text.size();) {
        const size_t end = std::min(text.find_first_of(U" \n", begin), text.size());
        const std::u32string_view word = text.substr(begin, end - begin);
        const float width = widthOf(word);
        // In a room of 10, a line of 6 and a blank of 0.25 leave no place for a word of 4, which
        // starts a new line without the blank.
        if (beginsParagraph || (!word.empty() && block.lines.back().width + blank + width > room)) {
            block.lines.push_back({std::u32string(word), width});
        } else {
            block.lines.back().characters.append(1, U' ').append(word);
            block.lines.back().width += blank + width;
        }
        block.width = std::max(block.width, block.lines.back().width);
        beginsParagraph = end < text.size() && text[end] == U'\n';
        begin = end + 1;
    }
    return block;
}
