#include "platform/content/Records.h"

#include <fmt/core.h>

#include <cctype>
#include <pugixml.hpp>

#include "platform/base/Strings.h"
#include "platform/content/XmlFile.h"

namespace {

using Shape = FieldType::Shape;

std::string plainName(const std::type_info& type) {
    if (type == typeid(std::string)) return "string";
    if (type == typeid(bool)) return "boolean";
    if (type == typeid(unsigned)) return "unsignedInt";
    if (type == typeid(int64_t)) return "long";
    return nameOfType(type);
}

std::string elementName(const FieldType& type) {
    if (type.shape == Shape::Optional) return elementName(*type.itemType);
    if (type.shape != Shape::List) return plainName(*type.type);
    std::string item = elementName(*type.itemType);
    item.front() = static_cast<char>(std::toupper(item.front()));
    return "ArrayOf" + item;
}

Fields fieldsOf(const FieldType& type, void* record) {
    Fields fields;
    type.describe(record, fields);
    return fields;
}

void write(pugi::xml_node parent, const std::string& name, const FieldType& type, void* value) {
    if (type.shape == Shape::Optional) {
        if (type.size(value) > 0) write(parent, name, *type.itemType, type.item(value, 0));
        return;
    }
    pugi::xml_node element = parent.append_child(name.c_str());
    if (type.shape == Shape::Record) {
        const Fields fields = fieldsOf(type, value);
        for (const Fields::Field& field : fields.all()) {
            if (field.type->shape == Shape::List && field.type->size(field.value) == 0) continue;
            write(element, std::string(field.name), *field.type, field.value);
        }
    } else if (type.shape == Shape::List) {
        const std::string itemName = elementName(*type.itemType);
        for (size_t i = 0; i < type.size(value); ++i) {
            write(element, itemName, *type.itemType, type.item(value, i));
        }
    } else if (type.format) {
        element.text().set(type.format(value).c_str());
    } else {
        throw std::logic_error(fmt::format("the field {} is of a type that records can't hold", name));
    }
}

/// Gathers what pugixml writes, with each carriage return as a character reference. pugixml writes the
/// returns of a text as they are, and a reader takes a bare return, or a return and a line feed, for one line
/// feed, as XML would have it. The other control characters it writes as references already, and a line
/// feed or a tab comes back as it went. Nothing else of ours holds a return: names are fields' names, and
/// the lines between elements end in line feeds.
class KeepingReturns final : public pugi::xml_writer {
public:
    explicit KeepingReturns(std::string& xml) : xml(xml) {}

    void write(const void* data, size_t size) override {
        std::string_view bytes(static_cast<const char*>(data), size);
        for (size_t at = bytes.find('\r'); at != std::string_view::npos; at = bytes.find('\r')) {
            xml.append(bytes.substr(0, at)).append("&#13;");
            bytes.remove_prefix(at + 1);
        }
        xml.append(bytes);
    }

private:
    std::string& xml;
};

/// Comments and CDATA sections cut a text into pieces.
std::string textOf(pugi::xml_node element) {
    std::string text;
    for (const pugi::xml_node piece : element.children()) {
        if (piece.type() == pugi::node_element) throw BadValue("a text", piece.name());
        text += piece.value();
    }
    return text;
}

void read(pugi::xml_node element, const FieldType& type, void* value, int depth) {
    if (depth > DEEPEST_NESTING) throw BadValue("the elements are nested too deeply");
    switch (type.shape) {
        case Shape::Text: type.parse(value, textOf(element), noReferences()); break;
        case Shape::Optional: read(element, *type.itemType, type.append(value), depth); break;
        case Shape::List: {
            type.clear(value);
            const std::string itemName = elementName(*type.itemType);
            size_t count = 0;
            for (const pugi::xml_node item : element.children(itemName.c_str())) {
                if (++count > MOST_LIST_ITEMS) break;
                read(item, *type.itemType, type.append(value), depth + 1);
            }
            break;
        }
        case Shape::Record: {
            const Fields fields = fieldsOf(type, value);
            for (const pugi::xml_node child : element.children()) {
                const Fields::Field* field = fields.findField(child.name());
                if (field) read(child, *field->type, field->value, depth + 1);
            }
            break;
        }
    }
}

/// The elements that a text begins, counted without parsing it: each "<" but those of an end tag, a comment,
/// a declaration or an instruction.
size_t countElements(std::string_view xml) {
    size_t count = 0;
    for (size_t at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at + 1)) {
        const char next = at + 1 < xml.size() ? xml[at + 1] : '/';
        if (next != '/' && next != '!' && next != '?') ++count;
    }
    return count;
}

}  // namespace

std::string writeRecord(const FieldType& type, const void* record, std::string_view declaredEncoding) {
    pugi::xml_document document;
    // `describe` serves reading too, so it can't be const. Writing changes nothing.
    write(document, elementName(type), type, const_cast<void*>(record));
    std::string xml = fmt::format("<?xml version=\"1.0\" encoding=\"{}\"?>\n", declaredEncoding);
    KeepingReturns writer(xml);
    document.save(writer, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return xml;
}

void readRecord(const FieldType& type, void* record, std::string_view xml) {
    // Before parsing, which costs memory for each element.
    if (countElements(xml) > MOST_ELEMENTS) {
        throw BadValue(fmt::format("a document of at most {} elements", MOST_ELEMENTS), "a larger one");
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) throw BadValue(fmt::format("not XML at byte {}: {}", parsed.offset, parsed.description()));

    const pugi::xml_node root = document.document_element();
    const std::string rootName = elementName(type);
    if (root.name() != rootName) throw BadValue("the root element " + rootName, root.name());
    if (root.next_sibling()) throw BadValue("one root element", root.next_sibling().name());
    read(root, type, record, 0);
}
