#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/content/XmlFile.h"

/// Where a clip or state machine is written down.
struct AnimationSource {
    /// Looks for "file/name" among the file's elements of that kind.
    AnimationSource(std::string_view kind, std::string_view fullName);

    /// Empty when there is no such thing.
    pugi::xml_node element;
    std::unique_ptr<XmlFile> file;
    /// "file/", which makes a full name of one that is used within the file.
    std::string prefix;

    /// Fails unless `node` has that name.
    void expect(pugi::xml_node node, std::string_view name) const;
};
