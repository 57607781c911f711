#pragma once

#include <functional>
#include <string>

#include "platform/content/Asset.h"
#include "platform/net/Web.h"

class Texture;

/// Like `web().get`, for a PNG or JPEG file. The texture is null when the request fails or the answer is
/// neither.
WebRequest fetchTexture(const Tracked& owner, const std::string& address,
                        std::function<void(Asset<Texture>)> callback);
