/*
 * Checks Base64 in both directions and DES encryption against published vectors, along with
 * padding and the refusal of bad input.
 */
#include "platform/base/Cipher.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(CipherTest, Base64MatchesTheVectorsOfRfc4648) {
    // The s suffix keeps the leading zero byte, which would otherwise end the string. The bits of
    // 00 fb ff split into 0, 15, 47 and 63, which are A, P, v and /.
    const std::pair<std::string, std::string> vectors[]{
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\0\xfb\xff"s, "APv/"}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(toBase64(bytes), text);
        EXPECT_EQ(fromBase64(text), bytes);
    }
    EXPECT_EQ(fromBase64("Zm9v\r\nYmFy\n"), "foobar");
    for (const char* damaged : {"Zg", "Z", "Zm9*", "Zg==Zg==", "<html>", "\xff\xff\xff\xff"}) {
        EXPECT_THROW(fromBase64(damaged), std::invalid_argument) << damaged;
    }
}

TEST(CipherTest, DesMatchesTheVectorOfFips81AndPadsWithZeros) {
    const std::string key = "\x01\x23\x45\x67\x89\xab\xcd\xef";
    const std::string iv = "\x12\x34\x56\x78\x90\xab\xcd\xef";
    EXPECT_EQ(encryptDes("Now is the time for all ", key, iv),
              "\xe5\xc7\xcd\xde\x87\x2b\xf2\x7c\x43\xe9\x34\x00\x8c\x38\x9c\x0f"
              "\x68\x37\x88\x49\x9a\x7c\x05\xf6"s);
    // Ten bytes are filled up to two blocks of eight with six zeros; empty input gets no block at
    // all.
    EXPECT_EQ(encryptDes("Now is the", key, iv), encryptDes("Now is the\0\0\0\0\0\0"s, key, iv));
    EXPECT_EQ(encryptDes("", key, iv), "");
    EXPECT_THROW(encryptDes("Now", "short", iv), std::invalid_argument);
    EXPECT_THROW(encryptDes("Now", key, ""), std::invalid_argument);
}

}  // namespace
