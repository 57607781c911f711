#pragma once

// Bytes are held in strings, as `readFile` gives them.

#include <string>
#include <string_view>

/// Standard Base64, padded, on one line.
std::string toBase64(std::string_view bytes);
/// Skips white space. Throws `std::invalid_argument` when the text is not Base64.
std::string fromBase64(std::string_view text);

inline constexpr size_t DES_BLOCK_BYTES = 8;

/// DES with cipher-block chaining; a last short block is filled with zeros. Throws `std::invalid_argument`
/// unless the key and the initialisation vector have 8 bytes each.
std::string encryptDes(std::string_view bytes, std::string_view key, std::string_view iv);
