#pragma once

// Bytes are held in strings. A malformed argument is a `std::invalid_argument`.

#include <string>
#include <string_view>

class HexHelper {
public:
    /// Takes both cases.
    static std::string HexStringToByteArray(std::string_view hex);
    /// In upper case.
    static std::string ToHexString(std::string_view bytes);

private:
    static int GetHexValue(char hex);
};

/// Message authentication with DES. Nothing of the game relies on it, and nothing secret should: DES is
/// broken.
class DesHelper {
public:
    static constexpr std::string_view zeroIv{"\0\0\0\0\0\0\0\0", 8};

    /// With cipher-block chaining, and padded with zeros.
    static std::string Encrypt(std::string_view plainData, std::string_view key);
    /// `terminalId` has 8 characters.
    static std::string GetWorkingKey(std::string_view masterKey, std::string_view terminalId);
    /// 4 bytes, of an input that is not empty.
    static std::string CalculateMac(std::string_view input, std::string_view masterKey,
                                    std::string_view terminalId);

    /// Throws `std::runtime_error` unless a known message gets its known code.
    static void TestMac();
    /// `Encrypt`, with everything in hex.
    static std::string TestEncrypt(std::string_view hexInput, std::string_view hexKey);
};
