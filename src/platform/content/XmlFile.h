#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "platform/content/ContentError.h"
#include "platform/content/FieldText.h"

class Fields;
class References;

/// How deep the elements of a file from outside may nest, which keeps a hostile one from exhausting the
/// stack.
constexpr int DEEPEST_NESTING = 64;

/// A parsed file of the content, which reports mistakes with their line.
class XmlFile {
public:
    /// Throws `ContentError` when the text is not well-formed.
    XmlFile(std::string name, std::string text);

    /// The one top element, which must have that name.
    pugi::xml_node root(std::string_view expectedName) const;
    pugi::xml_node root() const { return document.document_element(); }

    [[noreturn]] void fail(pugi::xml_node where, std::string_view message) const;

    /// Runs `read`, and turns a `BadValue` from it into a failure at `where` that names `what` was being
    /// read.
    template <class Read>
    void reading(pugi::xml_node where, std::string_view what, Read&& read) const {
        try {
            read();
        } catch (const BadValue& bad) {
            fail(where, std::string(what) + ": " + bad.what());
        }
    }

    /// Sets `fields` from the element's attributes and child elements. One that names no field is a mistake.
    void readFields(pugi::xml_node element, const Fields& fields, const References& references) const;
    /// The same, where there are no objects to refer to.
    void readFields(pugi::xml_node element, const Fields& fields) const;
    /// Only the attributes, for an element whose children are read otherwise.
    void readAttributes(pugi::xml_node element, const Fields& fields, const References& references) const;

private:
    [[noreturn]] void failAt(ptrdiff_t offset, std::string_view message) const;

    std::string name;
    std::string text;
    pugi::xml_document document;
};

/// For texts that stand outside any scene.
const References& noReferences();
