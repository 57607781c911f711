/*
 * Parses a content file and reads its elements into described fields. `readFields` matches
 * attributes and child elements to fields by name, and `readAttribute` and `readElement` then
 * descend by the shape of the field's type until a text is parsed. Mistakes end in `failAt`, which
 * counts lines in the kept text and throws `ContentError`.
 */
#include "platform/content/XmlFile.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/content/Fields.h"

namespace {

using Shape = FieldType::Shape;

// A list is written in one attribute, as in `1; 2; 3`, which appends three trimmed items. A record
// has no such form and is refused.
void readAttribute(const FieldType& type, void* value, std::string_view text, const References& references) {
    if (type.shape == Shape::Text) return type.parse(value, text, references);
    if (type.shape == Shape::Record) throw BadValue("a child element with the record's fields", text);
    // Values from an earlier reading, such as a template's, are replaced and not added to.
    type.clear(value);
    if (type.shape == Shape::Optional)
        return readAttribute(*type.itemType, type.append(value), text, references);
    // Blank text is an empty list, not a list of one empty item.
    if (trim(text).empty()) return;
    for (const std::string_view item : split(text, ';')) {
        readAttribute(*type.itemType, type.append(value), trim(item), references);
    }
}

void readElement(const XmlFile& file, pugi::xml_node element, const FieldType& type, void* value,
                 const References& references) {
    // Tested before the attribute `value`, so that a record may have a field of that name.
    if (type.shape == Shape::Record) {
        Fields fields;
        type.describe(value, fields);
        file.readFields(element, fields, references);
    } else if (const pugi::xml_attribute text = element.attribute("value")) {
        file.reading(element, element.name(), [&] { readAttribute(type, value, text.value(), references); });
    } else if (type.shape == Shape::Text) {
        file.fail(element, "expected the attribute \"value\"");
    } else if (type.shape == Shape::Optional) {
        readElement(file, element, *type.itemType, type.append(value), references);
    } else {
        type.clear(value);
        // The long form of a list, with an `<item>` for each entry, which also suits records.
        for (const pugi::xml_node item : element.children()) {
            if (std::string_view(item.name()) != "item") file.fail(item, "expected <item>");
            readElement(file, item, *type.itemType, type.append(value), references);
        }
    }
}

// `where` is the place to blame: the element itself for an attribute, the child for a child
// element. The list of known names is put together only on failure.
const Fields::Field& fieldNamed(const XmlFile& file, pugi::xml_node element, const Fields& fields,
                                std::string_view name, pugi::xml_node where) {
    if (const Fields::Field* field = fields.findField(name)) return *field;
    std::string known;
    for (const Fields::Field& each : fields.all()) known.append(known.empty() ? "" : ", ").append(each.name);
    file.fail(where,
              fmt::format("<{}> has no field \"{}\"; expected one of {}", element.name(), name, known));
}

}  // namespace

XmlFile::XmlFile(std::string name, std::string text) : name(std::move(name)), text(std::move(text)) {
    // `this->` is needed, as the parameter of the same name has been moved from. Reading as UTF-8
    // without conversion keeps the parser's offsets valid as positions in `text`. The default
    // options drop comments and blank text between elements, so loops over children don't meet
    // them.
    const pugi::xml_parse_result result =
        document.load_buffer(this->text.data(), this->text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) failAt(result.offset, fmt::format("expected well-formed XML: {}", result.description()));
}

pugi::xml_node XmlFile::root(std::string_view expectedName) const {
    if (root().name() != expectedName) fail(root(), fmt::format("expected <{}>", expectedName));
    return root();
}

void XmlFile::fail(pugi::xml_node where, std::string_view message) const {
    failAt(where.offset_debug(), message);
}

void XmlFile::failAt(ptrdiff_t offset, std::string_view message) const {
    const auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text));
    throw ContentError(fmt::format("{}:{}: {}", name, 1 + std::count(text.begin(), end, '\n'), message));
}

void XmlFile::readAttributes(pugi::xml_node element, const Fields& fields,
                             const References& references) const {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const Fields::Field& field = fieldNamed(*this, element, fields, attribute.name(), element);
        reading(element, field.name,
                [&] { readAttribute(*field.type, field.value, attribute.value(), references); });
    }
}

// A field given both as an attribute and as a child is read twice, the child last.
void XmlFile::readFields(pugi::xml_node element, const Fields& fields, const References& references) const {
    readAttributes(element, fields, references);
    for (const pugi::xml_node child : element.children()) {
        const Fields::Field& field = fieldNamed(*this, element, fields, child.name(), child);
        readElement(*this, child, *field.type, field.value, references);
    }
}

void XmlFile::readFields(pugi::xml_node element, const Fields& fields) const {
    readFields(element, fields, noReferences());
}

const References& noReferences() {
    struct None final : References {
        Object& resolve(std::string_view reference) const override {
            throw BadValue("no reference", reference);
        }
    };
    // Made on the first call and kept until the program ends, so the reference that callers get
    // stays valid.
    static const None none;
    return none;
}
