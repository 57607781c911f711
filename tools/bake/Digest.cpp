/*
 * Hashes all inputs into one SHA-256 state, each led by its length, and writes the result as hex
 * digits.
 */
#include "bake/Digest.h"

#include <fmt/format.h>
#include <nettle/sha2.h>
#include <array>

std::string digestOf(const std::vector<std::string_view>& inputs) {
    sha256_ctx state;
    sha256_init(&state);
    const auto add = [&state](std::string_view bytes) {
        sha256_update(&state, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    };
    for (const std::string_view input : inputs) {
        add(fmt::format("{}:", input.size()));  // keeps "ab", "c" apart from "a", "bc"
        add(input);
    }
    // Half of the hash is kept: 16 bytes, which give 32 digits as leading zeros are printed.
    std::array<uint8_t, SHA256_DIGEST_SIZE / 2> digest{};
    sha256_digest(&state, digest.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}
