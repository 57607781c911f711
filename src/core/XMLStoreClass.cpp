#include "core/XMLStoreClass.h"

#include <filesystem>

#include "core/PUBLIC.h"
#include "platform/Engine.h"
#include "platform/base/Cipher.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/content/Content.h"
#include "platform/device/Device.h"
#include "platform/net/Download.h"

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr int ASCII_CODES = 128;

char asciiOf(char32_t code) {
    return code < ASCII_CODES ? static_cast<char>(code) : '?';
}

/// Reads every `stride`-th byte as ASCII, and drops a last group that is cut short.
std::string readAscii(std::string_view bytes, size_t stride) {
    std::string text;
    for (size_t i = 0; i + stride <= bytes.size(); i += stride)
        text += asciiOf(static_cast<uint8_t>(bytes[i]));
    return text;
}

std::string_view withoutMark(std::string_view text) {
    return text.starts_with(BYTE_ORDER_MARK) ? text.substr(BYTE_ORDER_MARK.size()) : text;
}

void changeFile(const std::string& path, const std::function<void()>& change) {
    try {
        change();
    } catch (const std::exception&) {
        std::throw_with_nested(SaveError("Could Not Serialize object to " + path));
    }
}

std::string causeOf(const SaveError& error) {
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& cause) {
        return cause.what();
    }
    return {};
}

}  // namespace

void trySaving(const std::function<void()>& save) {
    try {
        save();
    } catch (const SaveError& error) {
        Log::warning("{} ({})", error.what(), causeOf(error));
    }
}

std::string toAscii(std::string_view text) {
    std::string ascii;
    for (const char32_t code : toCharacters(text)) ascii += asciiOf(code);
    return ascii;
}

std::string XMLStoreClass::getPath() {
    return device().isPhone() ? device().dataFolder() + "/" : "";
}

void XMLStoreClass::SaveToXml(std::nullptr_t, std::string_view fileName) {
    const std::string path = getPath().append(fileName);
    changeFile(path, [&] { std::filesystem::remove(path); });
}

std::string XMLStoreClass::GetBase64(std::string_view toEncode) {
    return toBase64(toAscii(toEncode));
}

std::string XMLStoreClass::Base64ToString(std::string_view toDecode) {
    return readAscii(fromBase64(toDecode), 1);
}

std::string XMLStoreClass::DecodeString(std::string_view str) {
    return readAscii(fromBase64(str), 2);
}

std::string XMLStoreClass::CodeString(std::string_view str) {
    std::string bytes;
    for (const char character : toAscii(str)) {
        bytes += character;
        bytes += static_cast<char>(dice().below(0, ASCII_CODES));
    }
    return toBase64(bytes);
}

std::string XMLStoreClass::unscramble(std::string_view fileBytes) {
    return DecodeString(withoutMark(fileBytes));
}

void XMLStoreClass::save(std::string_view fileName, const std::type_info& type,
                         const std::function<std::string()>& write) {
    const std::string path = getPath().append(fileName);
    PUBLIC::OutDebug("+++ saving: " + path + " " + nameOfType(type));
    changeFile(path, [&] { replaceFile(path, std::string(BYTE_ORDER_MARK) + write()); });
}

void XMLStoreClass::load(std::string_view fileName, Form form, const Reader& read) {
    const std::string path = getPath().append(fileName);
    const bool scrambled = form == Form::Scrambled;
    PUBLIC::OutDebug(fmt::format("+++++++ start loading{}: {}", scrambled ? " encrypted" : "", path));
    try {
        // No file of ours is larger than a download may be, and reading a larger one would cost its size.
        const std::optional<std::string> bytes = readFile(path, WebLimits().bytes);
        if (!bytes) throw std::runtime_error("the file is missing, can't be read or is too large");
        read(scrambled ? unscramble(*bytes) : *bytes);
    } catch (const std::exception& failure) {
        PUBLIC::OutDebug("!!!! Could Not Serialize object from " + path + ", exception: " + failure.what());
    }
    PUBLIC::OutDebug("+++++++ finish loading: " + path);
}

void XMLStoreClass::loadResource(std::string_view fileName, const Reader& read) {
    const std::string name(fileName.substr(0, fileName.find('.')));
    PUBLIC::OutDebug("+-+-+-+-+-+-+ start loading from resources: " + name);
    const std::string file = "xml/" + name + getSuffix();
    try {
        if (const std::optional<std::string> xml = content().read(file)) read(*xml);
    } catch (const BadValue& bad) {
        throw ContentError(file + ": " + bad.what());
    }
    PUBLIC::OutDebug("+-+-+-+-+-+-+ loading complete: " + name);
}
