/*
 * Checks the conversion of records to XML and back. A record lists its fields once, in describe(),
 * and both directions go through that list. The tests compare exact output, round trips with
 * awkward text, tolerance of unknown content and refusal of unreadable input. The last one checks
 * the limits on list items and on elements, and that an oversized document is refused quickly.
 */
#include "platform/content/Records.h"

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <chrono>
#include <regex>

namespace {

enum class Mood { Calm, Merry };

// The argument's value is unused; its type selects the table for this enum.
EnumNames<Mood> enumNames(Mood) {
    return {{"Calm", Mood::Calm}, {"Merry", Mood::Merry}};
}

struct Crab {
    std::string name;
    std::optional<std::string> hat;
    unsigned legs = 8;
    float size = 1;
    bool awake = false;
    Mood mood = Mood::Calm;
    std::optional<std::vector<int>> pearls;
    std::vector<std::string> words;
    std::vector<Crab> children;

    // The fields go in by reference, so the same call can hand out their values for writing and
    // fill them in reading. The order here is the order of the elements.
    void describe(Fields& fields) {
        fields.add("name", name);
        fields.add("hat", hat);
        fields.add("legs", legs);
        fields.add("size", size);
        fields.add("awake", awake);
        fields.add("mood", mood);
        fields.add("pearls", pearls);
        fields.add("words", words);
        fields.add("children", children);
    }

    bool operator==(const Crab&) const = default;
};

TEST(RecordsTest, WritesFieldsInOrderAndNamesItemsAfterTheirType) {
    const std::vector<Crab> crabs{
        {.name = "Краб", .size = 0.1f, .mood = Mood::Merry, .pearls = {{3, -4}}, .words = {"snip"}}};
    // The expression removes line breaks and the indentation after them. Neither the unset hat nor
    // the empty list of children leaves an element.
    EXPECT_EQ(
        std::regex_replace(toXml(crabs, "utf-16"), std::regex("\n *"), ""),
        R"(<?xml version="1.0" encoding="utf-16"?><ArrayOfCrab><Crab><name>Краб</name><legs>8</legs>)"
        "<size>0.1</size><awake>false</awake><mood>Merry</mood><pearls><int>3</int><int>-4</int></pearls>"
        "<words><string>snip</string></words></Crab></ArrayOfCrab>");
}

TEST(RecordsTest, ReadsBackWhatItWroteWhateverEncodingIsDeclared) {
    // Values that are easily lost: an empty hat is not a missing one, nor are empty pearls,
    // 4,000,000,000 does not fit a signed 32-bit number, and a third needs enough digits to come
    // back as the same float.
    const Crab crab{.name = " <Краб> & \"co\"\n",
                    .hat = "",
                    .legs = 4'000'000'000,
                    .size = 1.0f / 3,
                    .awake = true,
                    .pearls = std::vector<int>(),
                    .words = {" ", ""},
                    .children = {{.name = "young"}}};
    // The text is still bytes in a std::string whatever it declares, so the reader must not
    // believe the declaration.
    EXPECT_EQ(fromXml<Crab>(toXml(crab, "utf-16")), crab);
    // A UTF-8 byte order mark in front is passed over.
    EXPECT_EQ(fromXml<Crab>("\xef\xbb\xbf" + toXml(crab)), crab);
}

// An XML parser turns a bare return, or a return with a line feed, into one line feed, so returns
// must be written in escaped form. Each text is tried as a plain field, an optional one and a list
// item.
TEST(RecordsTest, KeepsEveryControlCharacterOfATextAsItCame) {
    for (const std::string text :
         {"a\rb", "a\r\nb", "\r", "ends in a return\r", "ends in both\r\n", "\n\r\n\r", "\t\x01\x1f"}) {
        const Crab crab{.name = text, .hat = text, .words = {text}};
        const std::string xml = toXml(crab);
        EXPECT_EQ(fromXml<Crab>(xml), crab) << xml;
    }
}

TEST(RecordsTest, IgnoresWhatItDoesNotKnowAndKeepsDefaults) {
    // The attribute legs and the legs inside the unknown shell are not the field, which keeps its
    // 8. The name joins the text on both sides of the comment: "a" and "<c".
    EXPECT_EQ(fromXml<Crab>(R"(<Crab xmlns:a="urn:a" legs="1"><shell><legs>2</legs></shell>
        <pearls><int> 5 </int><stone>x</stone></pearls><name>a<!-- b --><![CDATA[<c]]></name></Crab>)"),
              (Crab{.name = "a<c", .pearls = {{5}}}));
}

TEST(RecordsTest, RefusesWhatIsUnreadable) {
    std::string opening, closing;
    for (int i = 0; i < 1'000; ++i) {
        // Each round opens two elements, so the text is 2,000 levels deep. It is refused for its
        // depth, since every element in it is a known one.
        opening += "<Crab><children>";
        closing += "</children></Crab>";
    }
    const std::string texts[]{"",
                              std::string("\xff\xfe\0\x01<", 5),
                              "<Crab><name>cut",
                              "<Fish/>",
                              "<Crab/><Crab/>",
                              "<Crab><legs>-1</legs></Crab>",
                              "<Crab><size/></Crab>",
                              "<Crab><mood>Cross</mood></Crab>",
                              "<Crab><name><b/></name></Crab>",
                              opening + closing};
    for (const std::string& text : texts) EXPECT_THROW(fromXml<Crab>(text), BadValue) << text.substr(0, 40);
}

TEST(RecordsTest, ReadsNoMoreOfAHugeDocumentThanItKeeps) {
    std::string crabs;
    // One crab too many, numbered from 0: the first MOST_LIST_ITEMS are kept and the surplus is
    // left out without an error.
    for (size_t i = 0; i <= MOST_LIST_ITEMS; ++i) crabs += fmt::format("<Crab><legs>{}</legs></Crab>", i);
    const Crab parent = fromXml<Crab>("<Crab><children>" + crabs + "</children></Crab>");
    ASSERT_EQ(parent.children.size(), MOST_LIST_ITEMS);
    EXPECT_EQ(parent.children.back().legs, MOST_LIST_ITEMS - 1);

    // End tags, comments and declarations are no elements.
    const auto arrayOf = [](size_t crabs) {
        std::string text = "<?xml version=\"1.0\"?><ArrayOfCrab><!-- many -->";
        for (size_t i = 0; i < crabs; ++i) text += "<Crab></Crab>";
        return text + "</ArrayOfCrab>";
    };
    // The root counts as an element too, so MOST_ELEMENTS - 1 crabs just reach the limit and one
    // more exceeds it.
    EXPECT_EQ(fromXml<std::vector<Crab>>(arrayOf(MOST_ELEMENTS - 1)).size(), MOST_LIST_ITEMS);
    EXPECT_THROW(fromXml<std::vector<Crab>>(arrayOf(MOST_ELEMENTS)), BadValue);

    // Built before the clock starts, so that only the refusal is timed.
    const std::string million = arrayOf(1'200'000);
    const auto began = std::chrono::steady_clock::now();
    EXPECT_THROW(fromXml<std::vector<Crab>>(million), BadValue);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(), 0.2);
}

}  // namespace
