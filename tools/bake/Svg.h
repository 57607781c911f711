#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "bake/Image.h"

/// The <image> elements below a node.
std::vector<pugi::xml_node> imagesOf(pugi::xml_node node);

/// What an <image> shows.
std::string_view addressOf(pugi::xml_node image);

/// Replaces an <image> by the shapes of the <svg> that it shows, which stay sharp where an image would be
/// stretched as pixels. Their ids get a prefix, so that they can't clash with those around them.
void inlineSvg(pugi::xml_node image, pugi::xml_node svg, const std::string& idPrefix);

Image renderSvg(const pugi::xml_document& document, int width, int height);
