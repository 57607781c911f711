/*
 * Turns a JSON icon collection into one SVG document per icon or alias. The constructor keeps and
 * digests the raw text; the first call of svg parses it under call_once, and from then on the
 * documents are only read, so lookups need no lock.
 */
#include "bake/IconSet.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/Digest.h"

namespace {

std::string documentOf(const nlohmann::json& set, const nlohmann::json& icon, bool mirrored) {
    const double width = icon.value("width", set.at("width").get<double>());
    const double height = icon.value("height", set.at("height").get<double>());
    std::string body = icon.at("body");
    // Maps x to width - x: in an icon 24 wide, 5 goes to 19.
    if (mirrored) body = fmt::format(R"svg(<g transform="matrix(-1 0 0 1 {} 0)">{}</g>)svg", width, body);
    return fmt::format(R"(<svg width="{}" height="{}">{}</svg>)", width, height, body);
}

}  // namespace

IconSet::IconSet(const Path& file) : json(readFile(file)), fileDigest(digestOf({json})) {}

std::string IconSet::svg(const std::string& name) const {
    // If parsing throws, the flag stays unset and the next call tries again.
    std::call_once(parsed, [this] { parse(); });
    const auto found = documents.find(name);
    return found == documents.end() ? "" : found->second;
}

void IconSet::parse() const {
    nlohmann::json set = nlohmann::json::parse(json);
    const nlohmann::json& icons = set["icons"];
    const nlohmann::json& aliases = set["aliases"];
    for (const auto& [name, icon] : icons.items()) documents[name] = documentOf(set, icon, false);
    for (const auto& [name, alias] : aliases.items()) {
        const nlohmann::json* icon = &alias;
        bool mirrored = false;
        // An alias may point to another alias. Each hFlip on the way toggles the mirroring, so two
        // cancel out; a parent that is in neither table throws.
        while (icon->contains("parent")) {
            mirrored ^= icon->value("hFlip", false);
            const std::string parent = icon->at("parent");
            icon = icons.contains(parent) ? &icons.at(parent) : &aliases.at(parent);
        }
        documents[name] = documentOf(set, *icon, mirrored);
    }
}
