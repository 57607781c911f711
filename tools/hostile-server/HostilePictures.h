#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// PNG files that cost a careless decoder far more than their bytes: memory that a length asks for, text that
/// inflates to gigabytes, a pixel stream that goes on long after the last row; and damaged ones that such a
/// decoder shows. Each is made here, fast, from scratch. Colours are 0xRRGGBB.
namespace hostile {

/// A picture of one colour with one bit a pixel, which packs even 4096 x 4096 into about 2 KB.
std::string flatPng(int width, int height, uint32_t rgb);
/// A header of `width` x `width` pixels, then a chunk of `type` that declares 2^31 - 1 bytes and holds `held`
/// of them; the file ends there.
std::string declaringChunk(std::string_view type, int width, size_t held);
/// A flat picture with `count` chunks in front of its pixels, taking turns among compressed text,
/// international text and a colour profile, each of which inflates to `inflated` bytes.
std::string packedTexts(int width, uint32_t rgb, int count, size_t inflated);
/// A flat picture whose pixel stream goes on after the last row, to about `inflated` bytes in all: a
/// thousand times its size on the wire.
std::string longStream(int width, uint32_t rgb, size_t inflated, bool interlaced = false);

/// A picture of many colours, of eight bits a channel or a palette of 256, whose pixel stream is stored
/// unpacked and cut into `chunks` chunks of about one length. So a changed byte of it still decodes, only to
/// other colours.
std::string storedPng(int width, int height, bool palette, bool interlaced, int chunks);
/// The same file with one byte changed in the middle of the data of pixel chunk `index`, its checksum left as
/// it was. A negative index counts from the last chunk.
std::string withChangedByte(std::string png, int index);

}  // namespace hostile
