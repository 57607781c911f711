#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/Math.h"
#include "platform/content/Asset.h"

/// A value of an XML property list, with all that it holds. Dates and data are kept as their texts.
struct PropertyList {
    struct Entry;
    using Array = std::vector<PropertyList>;
    /// In the file's order.
    using Dictionary = std::vector<Entry>;

    std::variant<std::string, bool, double, Array, Dictionary> value;

    /// The top value; nothing when the text is no property list.
    static std::optional<PropertyList> parse(std::string_view xml);
    /// The file `<name>.plist` of the content, such as "textures/house". A malformed one is an error in the
    /// log, and null like a missing one.
    static Asset<PropertyList> load(std::string_view name);

    /// Null when the value is of another kind.
    template <class Kind>
    const Kind* as() const {
        return std::get_if<Kind>(&value);
    }
    /// Null when this is no dictionary, or has no such key.
    const PropertyList* find(std::string_view key) const;

    // Entries of a dictionary. What is missing reads as false or 0.

    bool flagAt(std::string_view key) const;
    /// From "{x,y}".
    Vec2 vectorAt(std::string_view key) const;
    /// From "{{x,y},{w,h}}".
    Rect rectAt(std::string_view key) const;
};

struct PropertyList::Entry {
    std::string key;
    PropertyList value;
};
