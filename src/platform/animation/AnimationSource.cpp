/*
 * Finds a `<clip>` or `<machine>` by its full name, whose last slash parts the file from the
 * element. Without a slash, a file or a match, `element` stays empty, and the caller has to test
 * it.
 */
#include "platform/animation/AnimationSource.h"

#include <fmt/core.h>

#include "platform/content/Content.h"

AnimationSource::AnimationSource(std::string_view kind, std::string_view fullName) {
    // "a/b/walk" is "walk" in `animations/a/b.xml`, with the prefix "a/b/".
    const size_t slash = fullName.rfind('/');
    if (slash == std::string_view::npos) return;
    file = content().readXml(fmt::format("animations/{}.xml", fullName.substr(0, slash)));
    if (!file) return;
    prefix = fullName.substr(0, slash + 1);

    const std::string_view name = fullName.substr(slash + 1);
    for (const pugi::xml_node each : file->root("animations").children()) {
        const std::string_view eachKind = each.name();
        if (eachKind != "clip" && eachKind != "machine") file->fail(each, "expected <clip> or <machine>");
        if (eachKind != kind || each.attribute("name").value() != name) continue;
        // The loop goes on after a match to catch a second one. A clip and a machine may share a
        // name.
        if (element) file->fail(each, fmt::format("there is already a {} \"{}\"", kind, name));
        element = each;
    }
}

void AnimationSource::expect(pugi::xml_node node, std::string_view name) const {
    if (node.name() != name) file->fail(node, fmt::format("expected <{}>", name));
}
