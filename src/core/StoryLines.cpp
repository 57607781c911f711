#include "core/StoryLines.h"

#include <fmt/core.h>

#include "platform/content/Content.h"
#include "platform/content/XmlFile.h"

std::vector<StoryLine> readStoryLines(std::string_view name) {
    const std::string fileName = fmt::format("story/{}.xml", name);
    const std::unique_ptr<XmlFile> file = content().readXml(fileName);
    if (!file) throw ContentError(fileName + ": there is no such file");

    std::vector<StoryLine> lines;
    for (const pugi::xml_node line : file->root("lines").children("line")) {
        lines.push_back({line.attribute("id").value(), std::string(trim(line.child_value()))});
    }
    return lines;
}
