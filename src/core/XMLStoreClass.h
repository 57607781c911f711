#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/content/Records.h"

/// A file couldn't be written, and is as it was. The cause is nested in it.
struct SaveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs `save`, and turns a `SaveError` into a warning in the log, since a full disk must not stop the game:
///
///     trySaving(ACCOUNT::Save);
///     trySaving([&] { ACCOUNT::AddResults(level.id, stars); });
void trySaving(const std::function<void()>& save);

/// Keeps records in files of the data folder, as plain or scrambled XML. A `T` is a record or a `std::vector`
/// of records. Scrambling only deters casual editing, and turns every character outside ASCII into "?".
class XMLStoreClass {
public:
    /// What goes before a file's name: the app's folder on a phone, and elsewhere nothing.
    static std::string getPath();
    static const char* getSuffix() { return ".xml"; }

    // These replace the file whole, or throw `SaveError`. Saving `nullptr` deletes the file.

    template <class T>
    static void SaveToXml(const T& obj, std::string_view fileName) {
        save(fileName, typeid(T), [&] { return toXml(obj); });
    }
    template <class T>
    static void SaveToEncrypted(const T& obj, std::string_view fileName) {
        save(fileName, typeid(T), [&] { return CodeString(toXml(obj, "utf-16")); });
    }
    static void SaveToXml(std::nullptr_t, std::string_view fileName);
    static void SaveToEncrypted(std::nullptr_t, std::string_view fileName) { SaveToXml(nullptr, fileName); }

    // These give none when the file is missing or damaged.

    template <class T>
    static std::optional<T> LoadFromXml(std::string_view fileName) {
        std::optional<T> record;
        load(fileName, Form::Plain, [&](std::string_view xml) { record = fromXml<T>(xml); });
        return record;
    }
    template <class T>
    static std::optional<T> LoadFromEncrypted(std::string_view fileName) {
        std::optional<T> record;
        load(fileName, Form::Scrambled, [&](std::string_view xml) { record = fromXml<T>(xml); });
        return record;
    }

    /// What such a file with these bytes would give.
    template <class T>
    static std::optional<T> ReadEncrypted(std::string_view bytes) {
        try {
            return fromXml<T>(unscramble(bytes));
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    /// From the content's folder "xml"; none when it isn't there. A damaged one is a `ContentError`.
    template <class T>
    static std::optional<T> LoadFromResources(std::string_view fileName) {
        std::optional<T> record;
        loadResource(fileName, [&](std::string_view xml) { record = fromXml<T>(xml); });
        return record;
    }
    /// The plain file, or else the content's, or else `data`. Writes nothing.
    template <class T>
    static T LoadAndSave(const T& data, std::string_view fileName) {
        if (std::optional<T> record = LoadFromXml<T>(fileName)) return *record;
        return LoadFromResources<T>(fileName).value_or(data);
    }

    /// A copy of what the record's XML holds.
    template <class T>
    static T Clone(const T& source) {
        return fromXml<T>(toXml(source));
    }
    XMLStoreClass getClone() const { return Clone(*this); }
    void describe(Fields& /*fields*/) {}

    static std::string GetBase64(std::string_view toEncode);
    // These throw `std::invalid_argument` when the text is not Base64.
    static std::string Base64ToString(std::string_view toDecode);
    static std::string DecodeString(std::string_view str);

private:
    enum class Form { Plain, Scrambled };
    using Reader = std::function<void(std::string_view xml)>;

    static std::string CodeString(std::string_view str);
    static std::string unscramble(std::string_view fileBytes);
    static void save(std::string_view fileName, const std::type_info& type,
                     const std::function<std::string()>& write);
    static void load(std::string_view fileName, Form form, const Reader& read);
    static void loadResource(std::string_view fileName, const Reader& read);
};

/// The text with "?" for every character outside ASCII.
std::string toAscii(std::string_view text);
