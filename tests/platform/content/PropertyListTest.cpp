/*
 * Checks that a property list yields typed values and lenient defaults, and that malformed text
 * gives no list at all.
 */
#include "platform/content/PropertyList.h"

#include <gtest/gtest.h>

TEST(PropertyListTest, ReadsEveryKindOfValue) {
    const PropertyList list = PropertyList::parse(R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>items</key> <array><integer>-3</integer><real>0.5</real><string>a &amp; b</string></array>
        <key>on</key> <true/>
        <key>rect</key> <string>{{1, 2}, {3.5, -4}}</string>
        <key>short</key> <string>{7}</string>
    </dict></plist>)")
                                  .value();

    const auto& items = *list.find("items")->as<PropertyList::Array>();
    // Whole numbers are read as double too, so callers need not tell integer from real.
    EXPECT_EQ(*items.at(0).as<double>(), -3);
    EXPECT_EQ(*items.at(1).as<double>(), 0.5);
    EXPECT_EQ(*items.at(2).as<std::string>(), "a & b");
    EXPECT_TRUE(list.flagAt("on"));
    EXPECT_FALSE(list.flagAt("missing"));
    EXPECT_EQ(list.rectAt("rect"), (Rect{1, 2, 3.5, -4}));
    // A number that is absent from the text becomes 0.
    EXPECT_EQ(list.vectorAt("short"), Vec2(7, 0));
    // A value of another kind gives an empty rectangle, not an error.
    EXPECT_EQ(list.rectAt("on"), Rect());
}

TEST(PropertyListTest, RefusesGarbage) {
    std::string deep = "<plist>";
    // 100,000 levels would exhaust the stack of a parser that calls itself for each level without
    // a limit.
    for (int i = 0; i < 100'000; ++i) deep += "<array>";
    for (int i = 0; i < 100'000; ++i) deep += "</array>";
    deep += "</plist>";

    for (const char* text :
         {"", "\xff\xfe<", "<plist/>", "<dict/>", "<plist><dict><key>a</key></dict></plist>",
          "<plist><dict><true/><true/></dict></plist>", "<plist><real>x</real></plist>", deep.c_str()}) {
        // Only the start is printed, as the deep text has about 1.5 million characters.
        EXPECT_FALSE(PropertyList::parse(text)) << std::string_view(text).substr(0, 50);
    }
}
