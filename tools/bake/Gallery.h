#pragma once

#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "bake/IconSet.h"
#include "bake/Image.h"

/// Every picture below the art folder, by its name "atlas/picture": the drawn ones, and those that an
/// atlas.xml adds. Safe to share between threads.
class Gallery {
public:
    /// Throws if a source is malformed, or places a picture that doesn't exist or places it in turn.
    Gallery(const Path& artFolder, const Path& iconSet);

    /// For each atlas, the pictures that go into it, without the atlas's name.
    std::map<std::string, std::vector<std::string>> atlases() const;

    /// Changes with the picture and with all that it places.
    const std::string& digest(const std::string& name) const { return drawings.at(name).digest; }

    Image render(const std::string& name) const;

private:
    struct Drawing {
        std::string source;
        std::string svg;
        double width = 0;
        double height = 0;
        std::set<std::string> placed;  ///< our own pictures, not icons
        std::string digest;
    };
    /// An element of an atlas.xml.
    struct Listing {
        Path file;
        pugi::xml_node element;
    };

    void add(const std::string& name, const std::string& source, std::string svg);
    void addListed(std::vector<Listing> listings);
    void addListed(const Listing& listing);
    const std::string& computeDigest(Drawing& drawing, size_t depth);
    pugi::xml_document flattened(const Drawing& drawing) const;
    pugi::xml_document placedBy(const Drawing& drawing, std::string_view address) const;

    IconSet icons;
    std::map<std::string, Drawing> drawings;
};
