/*
 * Reads XML property lists into a tree of PropertyList values and looks up entries in it.
 * readValue chooses by element name and calls readArray or readDictionary, which call it again for
 * what they hold. One unreadable value makes the whole parse fail, whereas the lookups are lenient
 * and give null, false or 0. The tree owns copies of its texts, so it outlives the XML document.
 */
#include "platform/content/PropertyList.h"

#include <algorithm>
#include <array>
#include <pugixml.hpp>

#include "platform/base/Log.h"
#include "platform/content/Content.h"
#include "platform/content/XmlFile.h"

namespace {

std::optional<PropertyList> readValue(pugi::xml_node element, int depth);

std::optional<double> numberIn(std::string_view text) {
    double number = 0;
    if (!readNumber(text, number)) return std::nullopt;
    return number;
}

std::optional<PropertyList> readArray(pugi::xml_node element, int depth) {
    PropertyList::Array items;
    // pugixml's default parsing drops comments and blank text, so the children are the items.
    // Stray text has no element name and fails in readValue.
    for (const pugi::xml_node child : element.children()) {
        std::optional<PropertyList> item = readValue(child, depth + 1);
        if (!item) return std::nullopt;
        items.push_back(std::move(*item));
    }
    return PropertyList{std::move(items)};
}

std::optional<PropertyList> readDictionary(pugi::xml_node element, int depth) {
    PropertyList::Dictionary entries;
    // Keys and values alternate as siblings, hence the double step. A last key without a value
    // hands readValue a null node, whose empty name makes it fail.
    for (pugi::xml_node key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
        std::optional<PropertyList> value = readValue(key.next_sibling(), depth + 1);
        if (key.name() != std::string_view("key") || !value) return std::nullopt;
        entries.push_back({key.text().get(), std::move(*value)});
    }
    return PropertyList{std::move(entries)};
}

std::optional<PropertyList> readValue(pugi::xml_node element, int depth) {
    // The top value has depth 0 and each container adds 1, which bounds the recursion on deeply
    // nested input.
    if (depth > DEEPEST_NESTING) return std::nullopt;
    const std::string_view kind = element.name();
    if (kind == "dict") return readDictionary(element, depth);
    if (kind == "array") return readArray(element, depth);
    if (kind == "true" || kind == "false") return PropertyList{kind == "true"};
    if (kind == "string" || kind == "date" || kind == "data")
        return PropertyList{std::string(element.text().get())};
    if (kind == "integer" || kind == "real") {
        // A number that doesn't parse falls through to the failure below. Integers become doubles
        // too, so beyond 2^53 they may be rounded.
        if (const std::optional<double> number = numberIn(element.text().get())) return PropertyList{*number};
    }
    return std::nullopt;
}

std::array<float, 4> numbersInBraces(const PropertyList* entry) {
    std::array<float, 4> numbers{};
    if (!entry || !entry->as<std::string>()) return numbers;
    std::string text = *entry->as<std::string>();
    // "{{1,2},{3,4}}" splits into "  1", "2 ", " 3" and "4  ", so readNumber has to accept the
    // spaces. The pieces point into `text`, which must outlive them. Missing or unreadable numbers
    // stay 0, and those after the fourth are ignored.
    std::ranges::replace_if(
        text, [](char each) { return each == '{' || each == '}'; }, ' ');
    const std::vector<std::string_view> pieces = split(text, ',');
    for (size_t i = 0; i < std::min(pieces.size(), numbers.size()); ++i) {
        numbers[i] = static_cast<float>(numberIn(pieces[i]).value_or(0));
    }
    return numbers;
}

}  // namespace

std::optional<PropertyList> PropertyList::parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    // Without a plist element this passes on a null node, and readValue returns nothing.
    return readValue(document.child("plist").first_child(), 0);
}

Asset<PropertyList> PropertyList::load(std::string_view name) {
    const std::string file = fmt::format("{}.plist", name);
    const std::optional<std::string> xml = content().read(file);
    if (!xml) return nullptr;
    if (std::optional<PropertyList> list = parse(*xml))
        return std::make_shared<PropertyList>(std::move(*list));
    Log::error("{}: expected a property list", file);
    return nullptr;
}

const PropertyList* PropertyList::find(std::string_view key) const {
    const Dictionary* entries = as<Dictionary>();
    if (!entries) return nullptr;
    // Of two entries with one key the first is found, unlike in Fields. The result points into
    // this list.
    const auto found = std::ranges::find(*entries, key, &Entry::key);
    return found == entries->end() ? nullptr : &found->value;
}

bool PropertyList::flagAt(std::string_view key) const {
    const PropertyList* entry = find(key);
    // Only a true element counts; the text "true" or the number 1 reads as false.
    return entry && entry->as<bool>() && *entry->as<bool>();
}

Vec2 PropertyList::vectorAt(std::string_view key) const {
    // "{3,4}" fills only the first two of the four numbers, leaving width and height 0.
    return rectAt(key).min();
}

Rect PropertyList::rectAt(std::string_view key) const {
    const auto [x, y, width, height] = numbersInBraces(find(key));
    return {x, y, width, height};
}
