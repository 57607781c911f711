#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/render/Bitmap.h"

/// The size that a JPEG's header declares, however large; nothing when the bytes are no JPEG.
std::optional<glm::ivec2> sizeOfJpeg(std::string_view bytes);

/// Decodes a JPEG at the smallest of the scales that the format allows (an eighth and up) that keeps it at
/// least `least` on both sides, and visits its rows as opaque RGBA, whatever colours the file keeps: grey,
/// RGB, YCbCr or the inks of print. `begin` is told the size first. False when the bytes are no JPEG, or a
/// damaged one, or one that needs more memory than a picture is given, or once `stop` is set.
bool readJpegRows(std::string_view bytes, glm::ivec2 least, const std::function<void(glm::ivec2)>& begin,
                  const RowVisitor& visit, const std::atomic<bool>& stop);
