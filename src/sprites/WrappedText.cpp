/*
 * Sets text as justified lines of word objects and gathers their letters under one block.
 * `setWrappedText` splits the text into paragraphs and words, and `Compositor` collects words
 * until the next would reach the width, then closes the line. Closing places the words, hands over
 * their letters, destroys the emptied word objects and moves `y` down.
 */
#include "sprites/WrappedText.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "core/PUBLIC.h"
#include "sprites/FONT.h"

namespace {

/// In heights of a capital.
constexpr float LINE_SPACING = 1.6f;
/// A paragraph's last line is justified too when its words fill more of it than this.
constexpr float NEARLY_FULL = 0.8f;

struct Word {
    Ref<Object> letters;
    float width = 0;
};

float widthOf(const Object& word) {
    // Starts inside out, so a word without letters leaves `left` above `right` and has width 0.
    float left = std::numeric_limits<float>::max();
    float right = -left;
    for (Object* letter = word.firstChild(); letter; letter = letter->nextSibling()) {
        const float half = PUBLIC::getSpriteSize(letter).x / 2;
        left = std::min(left, letter->localXY().x - half);
        right = std::max(right, letter->localXY().x + half);
    }
    return left < right ? (right - left) * word.localScale().x : 0;
}

/// Fills lines with words, and moves their letters into one block.
class Compositor {
public:
    Compositor(Object& block, float width, Vec2 space) : block(block), width(width), space(space) {}

    void add(Object& letters) {
        const Word word{letters, widthOf(letters)};
        // A first word wider than the line is still accepted, without closing an empty line before
        // it.
        if (filled > 0 && space.x + filled + word.width >= width) closeLine(true);
        filled += (line.empty() ? 0 : space.x) + word.width;
        wordsWidth += word.width;
        line.push_back(word);
    }

    // At width 100, words of 85 in total are justified, and words of 75 keep plain gaps.
    void endParagraph() { closeLine(wordsWidth / width > NEARLY_FULL); }

private:
    void closeLine(bool justified) {
        const int gaps = static_cast<int>(line.size()) - 1;
        // Three words of 70 in total on a width of 100 get two gaps of 15.
        const float gap = justified && gaps > 0 ? std::max(0.0f, (width - wordsWidth) / gaps) : space.x;
        float x = 0;
        for (const Word& word : line) {
            word.letters->setXY({x + word.width / 2, y});
            // The letters leave the word after it is placed and before it is destroyed, or they
            // would go with it.
            for (const Ref<Object>& letter : word.letters->children()) letter->setParent(block);
            word.letters->destroy();
            x += word.width + gap;
        }
        line.clear();
        filled = wordsWidth = 0;
        y -= LINE_SPACING * space.y;
    }

    Object& block;
    const float width;
    const Vec2 space;

    std::vector<Word> line;
    float wordsWidth = 0;
    float filled = 0;  ///< the words with plain gaps between them
    float y = 0;
};

}  // namespace

Object& setWrappedText(std::string_view text, float width, Vec2 space, const WordSetter& setWord) {
    Object& block = Object::create(FONT::TEXT_OBJECT);
    Compositor compositor(block, width, space);
    // A text with a backslash is split only there, and its newlines do not end paragraphs.
    for (const std::string_view paragraph : split(text, contains(text, "\\") ? '\\' : '\n')) {
        for (const std::string_view word : split(paragraph, ' ')) compositor.add(setWord(word));
        compositor.endParagraph();
    }
    return block;
}
