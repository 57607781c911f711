#pragma once

#include <optional>
#include <string_view>

#include "platform/render/Bitmap.h"

/// Nothing when the bytes are no JPEG, or a damaged or a huge one.
std::optional<Bitmap> decodeJpeg(std::string_view bytes);
