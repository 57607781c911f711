/*
 * Builds a material from its XML file by binding the members to field names and letting the file
 * fill them.
 */
#include "platform/render/Material.h"

#include <fmt/core.h>

#include "platform/content/Content.h"
#include "platform/content/Fields.h"
#include "platform/content/XmlFile.h"

Asset<Material> Material::load(std::string_view name) {
    const std::unique_ptr<XmlFile> file = content().readXml(fmt::format("materials/{}.xml", name));
    // Null tells the caller that the file could not be read.
    if (!file) return nullptr;

    const auto material = std::make_shared<Material>();
    // "city/wall" gives "wall".
    material->name = split(name, '/').back();
    Fields fields;
    fields.add("texture", material->texture);
    fields.add("picture", material->picture);
    fields.add("color", material->color);
    fields.add("surface", material->surface);
    fields.add("repeat", material->repeat);
    file->readFields(file->root("material"), fields);
    // Must follow the reading, and replaces a texture that the file names itself.
    if (material->picture) material->texture = material->picture->texture;
    return material;
}
