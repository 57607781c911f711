#include "bake/Svg.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <memory>
#include <sstream>

#include "bake/Files.h"

namespace {

/// An image inherits nothing from the groups around it, so neither may the shapes that replace it.
constexpr std::pair<const char*, const char*> initialStyle[] = {
    {"fill", "black"},          {"fill-opacity", "1"},        {"fill-rule", "nonzero"},
    {"stroke", "none"},         {"stroke-opacity", "1"},      {"stroke-width", "1"},
    {"stroke-linecap", "butt"}, {"stroke-linejoin", "miter"}, {"stroke-dasharray", "none"}};

void setAttribute(pugi::xml_node node, const char* name, const char* value) {
    node.remove_attribute(name);
    node.append_attribute(name) = value;
}

void setDefault(pugi::xml_node node, const char* name, const char* value) {
    if (!node.attribute(name)) node.append_attribute(name) = value;
}

void prefixIds(pugi::xml_node node, const std::string& prefix) {
    for (pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        std::string value = attribute.value();
        if (name == "id") value.insert(0, prefix);
        if (name.ends_with("href") && value.starts_with('#')) value.insert(1, prefix);
        for (size_t at = value.find("url("); at != std::string::npos; at = value.find("url(", at + 1)) {
            if (const size_t hash = value.find('#', at); hash != std::string::npos)
                value.insert(hash + 1, prefix);
        }
        attribute = value.c_str();
    }
    for (const pugi::xml_node child : node) prefixIds(child, prefix);
}

[[noreturn]] void fail(GError* error) {
    const std::string message = error ? error->message : "can't be drawn";
    g_clear_error(&error);
    throw BakeError(message);
}

}  // namespace

std::vector<pugi::xml_node> imagesOf(pugi::xml_node node) {
    std::vector<pugi::xml_node> images;
    for (const pugi::xpath_node& found : node.select_nodes(".//image")) images.push_back(found.node());
    return images;
}

std::string_view addressOf(pugi::xml_node image) {
    return image.attribute("href").as_string(image.attribute("xlink:href").value());
}

void inlineSvg(pugi::xml_node image, pugi::xml_node svg, const std::string& idPrefix) {
    pugi::xml_node shapes = image.append_copy(svg);
    prefixIds(shapes, idPrefix);
    const std::string ownSize =
        fmt::format("0 0 {} {}", svg.attribute("width").as_double(), svg.attribute("height").as_double());
    setDefault(shapes, "viewBox", ownSize.c_str());
    setDefault(shapes, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    for (const auto& [name, value] : initialStyle) setDefault(shapes, name, value);

    // The place goes to the nested drawing; a transform, opacity, clip or filter stays on the group around
    // it.
    for (const char* name : {"x", "y", "width", "height", "preserveAspectRatio"}) {
        if (image.attribute(name)) setAttribute(shapes, name, image.attribute(name).value());
        image.remove_attribute(name);
    }
    image.remove_attribute("href");
    image.remove_attribute("xlink:href");
    image.set_name("g");
}

Image renderSvg(const pugi::xml_document& document, int width, int height) {
    std::ostringstream stream;
    document.save(stream, "", pugi::format_raw);
    const std::string text = stream.str();

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
        g_object_unref);
    if (!handle) fail(error);
    return Image::painted(width, height, [&](cairo_t* canvas) {
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        if (!rsvg_handle_render_document(handle.get(), canvas, &viewport, &error)) fail(error);
    });
}
