/*
 * Turns bytes into hex and back, and computes a message's authentication code in steps. The
 * terminal id, encrypted with the master key, becomes the working key; the message is encrypted
 * with that, and the code is cut from the last block. `TestMac` runs the whole chain.
 */
#include "core/DesHelper.h"

#include <fmt/core.h>

#include <stdexcept>

#include "core/BuildSettings.h"
#include "core/XMLStoreClass.h"
#include "platform/base/Cipher.h"

namespace {

constexpr size_t MAC_BYTES = 4;

constexpr std::string_view TEST_MESSAGE =
    "Four friends found the pieces of an old map, built a submarine, and brought the treasure of the pirates "
    "back to town.";
constexpr std::string_view TEST_TERMINAL_ID = "20261226";
/// Computed with another implementation of the cipher.
constexpr std::string_view TEST_MAC = "612433BC";

}  // namespace

std::string HexHelper::HexStringToByteArray(std::string_view hex) {
    if (hex.size() % 2 != 0) throw std::invalid_argument("hex string must contain an even number of digits");
    std::string bytes;
    for (size_t i = 0; i < hex.size(); i += 2) {
        // The first digit is the high half: "3F" gives 3 * 16 + 15 = 63.
        bytes += static_cast<char>(GetHexValue(hex[i]) * 16 + GetHexValue(hex[i + 1]));
    }
    return bytes;
}

std::string HexHelper::ToHexString(std::string_view bytes) {
    std::string hex;
    // The cast keeps bytes from 80 up positive where `char` is signed.
    for (const char byte : bytes) hex += fmt::format("{:02X}", static_cast<uint8_t>(byte));
    return hex;
}

int HexHelper::GetHexValue(char hex) {
    if (hex >= '0' && hex <= '9') return hex - '0';
    if (hex >= 'A' && hex <= 'F') return hex - 'A' + 10;
    if (hex >= 'a' && hex <= 'f') return hex - 'a' + 10;
    throw std::invalid_argument("hex string must contain only hex digits");
}

std::string DesHelper::Encrypt(std::string_view plainData, std::string_view key) {
    return encryptDes(plainData, key, zeroIv);
}

std::string DesHelper::GetWorkingKey(std::string_view masterKey, std::string_view terminalId) {
    const std::string id = toAscii(terminalId);
    // The length is checked after the conversion, because the converted text is what gets
    // encrypted.
    if (id.size() != DES_BLOCK_BYTES) throw std::invalid_argument("terminalId must be 8 digits");
    return Encrypt(id, masterKey);
}

std::string DesHelper::CalculateMac(std::string_view input, std::string_view masterKey,
                                    std::string_view terminalId) {
    // Chaining carries each block into the next, so the last one depends on the whole message.
    const std::string blocks = Encrypt(input, GetWorkingKey(masterKey, terminalId));
    // With no blocks, the subtraction below would wrap around.
    if (blocks.empty()) throw std::invalid_argument("input must not be empty");
    // A 20-byte input is padded to 24, so the last block starts at 16 and the code is bytes 16 to
    // 19.
    return blocks.substr(blocks.size() - DES_BLOCK_BYTES, MAC_BYTES);
}

// The expected code belongs to one master key, so a build with a different `macTestKey` fails here
// even when the cipher works.
void DesHelper::TestMac() {
    const std::string masterKey = HexHelper::HexStringToByteArray(BuildSettings::macTestKey);
    const std::string mac = CalculateMac(TEST_MESSAGE, masterKey, TEST_TERMINAL_ID);
    if (HexHelper::ToHexString(mac) != TEST_MAC) throw std::runtime_error("MAC test failed");
}

std::string DesHelper::TestEncrypt(std::string_view hexInput, std::string_view hexKey) {
    return HexHelper::ToHexString(
        Encrypt(HexHelper::HexStringToByteArray(hexInput), HexHelper::HexStringToByteArray(hexKey)));
}
