#pragma once

// Records as XML. The root element is named after the record's class, or `ArrayOf…` for a list of records.
// Each field is a child element of its name, in the order of `describe`; an absent optional is left out, and
// so is an empty list, which is why a record's lists begin empty. The items of a list are named after their
// type: `int`, `string`, `RecordResult`.

#include <string>
#include <string_view>

#include "platform/content/Fields.h"

// Records read from outside cost in proportion to what is useful of them: a document of more elements than
// any of ours holds is refused before it is parsed, and a list keeps its first items.
constexpr size_t MOST_ELEMENTS = 100'000;
constexpr size_t MOST_LIST_ITEMS = 1'000;

/// The XML in UTF-8, whichever encoding its declaration is told to name.
std::string writeRecord(const FieldType& type, const void* record, std::string_view declaredEncoding);
void readRecord(const FieldType& type, void* record, std::string_view xml);

/// `record` is a record, or a `std::vector` of them.
template <class T>
std::string toXml(const T& record, std::string_view declaredEncoding = "utf-8") {
    return writeRecord(fieldTypeOf<T>(), &record, declaredEncoding);
}

/// A new record. Missing fields keep their initial values, and unknown elements and all attributes are
/// ignored. A list keeps its first `MOST_LIST_ITEMS` items. The bytes show the encoding, so a wrongly
/// declared UTF-16 does no harm. Throws `BadValue` when the text is not XML, has another root, holds a value
/// that doesn't parse, or has more than `MOST_ELEMENTS` elements.
template <class T>
T fromXml(std::string_view xml) {
    T record{};
    readRecord(fieldTypeOf<T>(), &record, xml);
    return record;
}
