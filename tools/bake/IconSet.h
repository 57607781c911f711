#pragma once

#include <map>
#include <mutex>
#include <string>

#include "bake/Files.h"

/// The props that pictures place by name. Safe to share between threads.
class IconSet {
public:
    explicit IconSet(const Path& file);

    const std::string& digest() const { return fileDigest; }

    /// The icon as an SVG document, or an empty text if there is none of that name.
    std::string svg(const std::string& name) const;

private:
    void parse() const;

    std::string json;
    std::string fileDigest;
    // The set is large and most bakes draw nothing, so it is parsed when the first icon is asked for.
    mutable std::once_flag parsed;
    mutable std::map<std::string, std::string> documents;
};
