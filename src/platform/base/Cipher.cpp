#include "platform/base/Cipher.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <stdexcept>

namespace {

const uint8_t* raw(std::string_view bytes) {
    return reinterpret_cast<const uint8_t*>(bytes.data());
}

uint8_t* writable(std::string& bytes) {
    return reinterpret_cast<uint8_t*>(bytes.data());
}

void encryptBlocks(const void* schedule, size_t length, uint8_t* to, const uint8_t* from) {
    des_encrypt(static_cast<const des_ctx*>(schedule), length, to, from);
}

}  // namespace

std::string toBase64(std::string_view bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), raw(bytes));
    return text;
}

std::string fromBase64(std::string_view text) {
    std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
    size_t length = 0;
    base64_decode_ctx decoder;
    base64_decode_init(&decoder);
    if (!base64_decode_update(&decoder, &length, writable(bytes), text.size(), text.data()) ||
        !base64_decode_final(&decoder)) {
        throw std::invalid_argument("the text is not Base64");
    }
    bytes.resize(length);
    return bytes;
}

std::string encryptDes(std::string_view bytes, std::string_view key, std::string_view iv) {
    if (key.size() != DES_KEY_SIZE || iv.size() != DES_BLOCK_BYTES) {
        throw std::invalid_argument("a DES key and its initialisation vector have 8 bytes each");
    }
    des_ctx schedule;
    des_set_key(&schedule, raw(key));  // it reports a weak key, but sets it up like any other

    std::string blocks(bytes);
    blocks.resize((bytes.size() + DES_BLOCK_BYTES - 1) / DES_BLOCK_BYTES * DES_BLOCK_BYTES);
    std::string chain(iv);
    cbc_encrypt(&schedule, encryptBlocks, DES_BLOCK_BYTES, writable(chain), blocks.size(), writable(blocks),
                raw(blocks));
    return blocks;
}
