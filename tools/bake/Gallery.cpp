/*
 * Collects every drawing of the art folder as SVG text under a name such as "animals/cat", and
 * renders them on demand. Some come from SVG files; others are listed in an atlas.xml and get a
 * small SVG that shows an icon or another drawing. Drawings refer to each other by "art:"
 * addresses and to the icon set by "icon:". The constructor adds the files first, then the listed
 * ones, and computes digests last, which also refuses unknown drawings and loops. `render` relies
 * on that when it replaces references by what they stand for.
 */
#include "bake/Gallery.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <list>

#include "bake/Atlas.h"
#include "bake/Digest.h"
#include "bake/Svg.h"

namespace {

constexpr std::string_view iconScheme = "icon:";
constexpr std::string_view artScheme = "art:";

/// A drawing of the given size that shows nothing but another one, stretched over `place`.
std::string svgShowing(const std::string& address, int width, int height, const Box& place) {
    // An icon keeps its proportions and is centred in `place`; a drawing is stretched to fill it
    // exactly.
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)"
        R"(<image href="{}" x="{}" y="{}" width="{}" height="{}" preserveAspectRatio="{}"/></svg>)",
        width, height, address, place.x, place.y, place.width, place.height,
        address.starts_with(iconScheme) ? "xMidYMid" : "none");
}

int wholePixels(double length) {
    return static_cast<int>(std::lround(length));
}

}  // namespace

Gallery::Gallery(const Path& artFolder, const Path& iconSet) : icons(iconSet) {
    // The listings hold nodes that belong to these documents. A list doesn't move its elements as
    // it grows, so the nodes stay valid until `addListed` is done.
    std::list<pugi::xml_document> lists;
    std::vector<Listing> listings;
    for (const Path& file : filesBelow(artFolder)) {
        // Files have to lie exactly one folder down: "animals/cat.svg" is taken, while a file
        // directly in the art folder or deeper is refused below.
        const bool inAtlas = file.parent_path().parent_path() == artFolder;
        if (inAtlas && file.extension() == ".svg") {
            add(file.parent_path().filename() / file.stem(), file, readFile(file));
        } else if (inAtlas && file.filename() == "atlas.xml") {
            lists.push_back(parseXml(readFile(file), file));
            for (const pugi::xml_node element : lists.back().document_element())
                listings.push_back({file, element});
        } else {
            throw BakeError(file, "is neither an atlas's picture nor its atlas.xml");
        }
    }
    // Comes after the loop because a listed picture may copy one from a folder that is read later.
    addListed(std::move(listings));
    // Waits until all drawings are there, since a file's SVG may place listed ones.
    for (auto& [name, drawing] : drawings) computeDigest(drawing, 0);
}

// The parsed document serves only to read the size and the references; what is kept is the text.
void Gallery::add(const std::string& name, const std::string& source, std::string svg) {
    const pugi::xml_document document = parseXml(svg, source);
    const pugi::xml_node root = document.document_element();
    Drawing drawing;
    drawing.source = source;
    drawing.svg = std::move(svg);
    drawing.width = root.attribute("width").as_double();
    drawing.height = root.attribute("height").as_double();
    // A missing attribute reads as 0 and is refused here. Written this way round, the test refuses
    // NaN too.
    if (!(drawing.width >= 1 && drawing.height >= 1))
        throw BakeError(source, name + " needs a width and a height");
    for (const pugi::xml_node image : imagesOf(root)) {
        const std::string_view address = addressOf(image);
        // Icons needn't be noted, as every digest covers the whole icon set.
        if (address.starts_with(artScheme)) drawing.placed.emplace(address.substr(artScheme.size()));
    }
    // `emplace` leaves an existing entry alone, so a file "cat.svg" and a listed "cat" in one
    // folder are reported, not merged.
    if (!drawings.emplace(name, std::move(drawing)).second) throw BakeError(source, name + " exists twice");
}

void Gallery::addListed(std::vector<Listing> listings) {
    // A copy needs the size of its original, which may itself be listed, and further down.
    const auto addIfReady = [this](const Listing& listing) {
        const pugi::xml_attribute original = listing.element.attribute("of");
        // A listing without "of" passes at once: a prop needs none, and for the other kinds
        // `required` reports the lack.
        if (original && !drawings.contains(original.value())) return false;
        addListed(listing);
        return true;
    };
    while (!listings.empty()) {
        // The predicate adds what is ready, and the erasing drops it. If b copies a, and a copies
        // a file's drawing, the order b, a takes two rounds: a, then b. A round that adds nothing
        // means that an original is unknown or that copies wait for each other.
        if (std::erase_if(listings, addIfReady) > 0) continue;
        const Listing& stuck = listings.front();
        throw BakeError(stuck.file,
                        fmt::format("unknown picture \"{}\"", stuck.element.attribute("of").value()));
    }
}

void Gallery::addListed(const Listing& listing) {
    const std::string kind = listing.element.name();
    const auto required = [&](const char* key) {
        const pugi::xml_attribute attribute = listing.element.attribute(key);
        if (!attribute) throw BakeError(listing.file, fmt::format("<{}> needs \"{}\"", kind, key));
        return attribute;
    };
    if (kind != "prop" && kind != "copy" && kind != "tiles")
        throw BakeError(listing.file, "unknown <" + kind + ">");
    const std::string name = listing.file.parent_path().filename() / required("name").value();

    if (kind == "prop") {
        const int size = required("size").as_int();
        const std::string address = std::string(iconScheme) + required("icon").value();
        add(name, listing.file, svgShowing(address, size, size, {0, 0, size, size}));
        return;
    }
    // The caller has made sure that the original is there.
    const Drawing& original = drawings.at(required("of").value());
    const std::string address = std::string(artScheme) + required("of").value();
    const double scale = listing.element.attribute("scale").as_double(1);
    const int columns = kind == "tiles" ? required("columns").as_int() : 1;
    const int rows = kind == "tiles" ? required("rows").as_int() : 1;
    if (columns < 1 || rows < 1) throw BakeError(listing.file, name + " needs a column and a row");
    // This is the size of one tile. Scaled to 100 pixels and cut into 3 columns, each is 33 wide
    // and the whole is drawn 99 wide, so that tiles meet without gaps.
    const int width = wholePixels(original.width * scale / columns);
    const int height = wholePixels(original.height * scale / rows);
    for (int i = 0; i < columns * rows; ++i) {
        // Shifts the whole picture so that tile i shows through, row by row from the top left.
        // With 4 columns and tiles of 50 by 40, i = 5 is the second column of the second row: the
        // picture starts at (-50, -40), and the tile's name ends in "-6".
        const Box whole{-(i % columns) * width, -(i / columns) * height, columns * width, rows * height};
        add(kind == "tiles" ? fmt::format("{}-{}", name, i + 1) : name, listing.file,
            svgShowing(address, width, height, whole));
    }
}

// Covers the drawing's own text, the icon set and the digests of all that it places, so a change
// deep down reaches every drawing that shows it. A finished digest is reused.
const std::string& Gallery::computeDigest(Drawing& drawing, size_t depth) {
    if (!drawing.digest.empty()) return drawing.digest;
    // A chain without repeats can't be longer than the number of drawings, so going deeper proves
    // a loop.
    if (depth > drawings.size()) throw BakeError(drawing.source, "places itself");
    std::vector<std::string_view> inputs{drawing.svg, icons.digest()};
    for (const std::string& name : drawing.placed) {
        const auto placed = drawings.find(name);
        if (placed == drawings.end()) throw BakeError(drawing.source, "unknown picture \"" + name + "\"");
        // The inputs are views, so the digest has to stay where it is; that is why this method
        // returns a reference to the stored string.
        inputs.push_back(computeDigest(placed->second, depth + 1));
    }
    return drawing.digest = digestOf(inputs);
}

std::map<std::string, std::vector<std::string>> Gallery::atlases() const {
    std::map<std::string, std::vector<std::string>> pictures;
    for (const auto& [name, drawing] : drawings) {
        const size_t slash = name.find('/');
        // "animals/cat" becomes "cat" under "animals". A name such as "animals/_body" goes into no
        // atlas, but other drawings can still place it.
        if (name[slash + 1] != '_') pictures[name.substr(0, slash)].push_back(name.substr(slash + 1));
    }
    return pictures;
}

Image Gallery::render(const std::string& name) const {
    const Drawing& drawing = drawings.at(name);
    if (std::max(drawing.width, drawing.height) > maxAtlasSide) {
        throw BakeError(drawing.source, name + " is larger than an atlas");
    }
    const pugi::xml_document document = flattened(drawing);
    try {
        // Sizes are rounded to whole pixels, halves upward: 12.5 becomes 13.
        return renderSvg(document, wholePixels(drawing.width), wholePixels(drawing.height));
    } catch (const BakeError& error) {
        // Adds the drawing's source, which the renderer isn't told.
        throw BakeError(drawing.source, error.what());
    }
}

// Works on a freshly parsed copy, so the stored text keeps its references. It calls itself through
// `placedBy` for drawings within drawings, and ends because the constructor has refused loops.
pugi::xml_document Gallery::flattened(const Drawing& drawing) const {
    pugi::xml_document document = parseXml(drawing.svg, drawing.source);
    int count = 0;
    for (const pugi::xml_node image : imagesOf(document)) {
        const pugi::xml_document placed = placedBy(drawing, addressOf(image));
        // The count gives each image placed in this drawing a prefix of its own: "placed1-",
        // "placed2-".
        inlineSvg(image, placed.document_element(), fmt::format("placed{}-", ++count));
    }
    return document;
}

pugi::xml_document Gallery::placedBy(const Drawing& drawing, std::string_view address) const {
    // A placed drawing comes back with its own references already replaced, while an icon is
    // parsed as it is.
    if (address.starts_with(artScheme))
        return flattened(drawings.at(std::string(address.substr(artScheme.size()))));
    if (!address.starts_with(iconScheme))
        throw BakeError(drawing.source, "an image is neither icon: nor art:");
    const std::string name(address.substr(iconScheme.size()));
    const std::string svg = icons.svg(name);
    if (svg.empty()) throw BakeError(drawing.source, "unknown icon \"" + name + "\"");
    return parseXml(svg, name);
}
