#pragma once

// What the loader, `clone` and the record files know of the C++ types that fields have. Game code only needs
// `Fields.h`.

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/content/FieldText.h"
#include "platform/scene/Object.h"

class Fields;

/// Finds the objects that a scene's references name.
class References {
public:
    /// Throws `BadValue` when there is no such object.
    virtual Object& resolve(std::string_view reference) const = 0;

protected:
    ~References() = default;
};

/// Knows the copies of the objects and components of a tree that is being cloned.
class Originals {
public:
    /// Null for something outside the tree.
    virtual Tracked* copyOf(const Tracked* original) const = 0;

protected:
    ~Originals() = default;
};

/// The operations on one type's values. Only those of its shape are set.
struct FieldType {
    enum class Shape { Text, Record, List, Optional };

    Shape shape = Shape::Text;
    const std::type_info* type = nullptr;
    /// Copies a value, and points what referred to an original at its copy.
    void (*copy)(void* to, const void* from, const Originals&) = nullptr;

    // Text. Only the plain values that records hold have `format`.
    void (*parse)(void* value, std::string_view text, const References&) = nullptr;
    std::string (*format)(const void* value) = nullptr;

    // Record
    void (*describe)(void* value, Fields&) = nullptr;

    // List, and Optional as a list of at most one
    const FieldType* itemType = nullptr;
    size_t (*size)(const void* value) = nullptr;
    void* (*item)(void* value, size_t index) = nullptr;
    void* (*append)(void* value) = nullptr;
    void (*clear)(void* value) = nullptr;
};

/// A plain class with `void describe(Fields&)`.
template <class T>
concept Record = requires(T record, Fields& fields) {
    record.describe(fields);
};

/// How one value is read from a scene and cloned. Specialised for what refers to other things.
template <class T>
struct FieldValue {
    static void parse(T& value, std::string_view text, const References&) { parseText(text, value); }
    static void relink(T&, const Originals&) {}
};

template <class T>
struct FieldValue<Ref<T>> {
    static void parse(Ref<T>& value, std::string_view text, const References& references) {
        value = nullptr;
        if (text.empty()) return;
        Object& object = references.resolve(text);
        if constexpr (std::same_as<T, Object>) {
            value = object;
        } else if (!(value = object.get<T>())) {
            throw BadValue("an object with a " + nameOfType(typeid(T)), text);
        }
    }
    static void relink(Ref<T>& value, const Originals& originals) {
        if (Tracked* copy = originals.copyOf(dynamic_cast<const Tracked*>(value.get()))) {
            value = Ref<Tracked>(copy).as<T>();
        }
    }
};

template <class T>
struct FieldValue<Asset<T>> {
    static void parse(Asset<T>& value, std::string_view text, const References&) {
        value = text.empty() ? nullptr : findAsset<T>(text);
        if (!value && !text.empty()) throw BadValue("the name of a " + nameOfType(typeid(T)), text);
    }
    static void relink(Asset<T>&, const Originals&) {}
};

void copyRecord(const FieldType& type, void* to, const void* from, const Originals& originals);
void copyItems(const FieldType& type, void* to, const void* from, const Originals& originals);

template <class T>
const FieldType& fieldTypeOf();

template <class T>
FieldType makeFieldType(T*) {
    FieldType type{.type = &typeid(T)};
    if constexpr (Record<T>) {
        type.shape = FieldType::Shape::Record;
        type.describe = [](void* value, Fields& fields) { static_cast<T*>(value)->describe(fields); };
        type.copy = [](void* to, const void* from, const Originals& originals) {
            copyRecord(fieldTypeOf<T>(), to, from, originals);
        };
    } else {
        type.parse = [](void* value, std::string_view text, const References& references) {
            FieldValue<T>::parse(*static_cast<T*>(value), text, references);
        };
        type.copy = [](void* to, const void* from, const Originals& originals) {
            FieldValue<T>::relink(*static_cast<T*>(to) = *static_cast<const T*>(from), originals);
        };
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>) {
            type.format = [](const void* value) { return formatText(*static_cast<const T*>(value)); };
        }
    }
    return type;
}

template <class Container>
FieldType makeContainerType(FieldType::Shape shape) {
    FieldType type{.shape = shape, .type = &typeid(Container)};
    type.itemType = &fieldTypeOf<typename Container::value_type>();
    type.clear = [](void* value) { *static_cast<Container*>(value) = Container(); };
    type.copy = [](void* to, const void* from, const Originals& originals) {
        copyItems(fieldTypeOf<Container>(), to, from, originals);
    };
    return type;
}

template <class T>
FieldType makeFieldType(std::vector<T>*) {
    using List = std::vector<T>;
    FieldType type = makeContainerType<List>(FieldType::Shape::List);
    type.size = [](const void* value) { return static_cast<const List*>(value)->size(); };
    type.item = [](void* value, size_t index) -> void* { return &(*static_cast<List*>(value))[index]; };
    type.append = [](void* value) -> void* { return &static_cast<List*>(value)->emplace_back(); };
    return type;
}

template <class T>
FieldType makeFieldType(std::optional<T>*) {
    using Optional = std::optional<T>;
    FieldType type = makeContainerType<Optional>(FieldType::Shape::Optional);
    type.size = [](const void* value) -> size_t { return static_cast<const Optional*>(value)->has_value(); };
    type.item = [](void* value, size_t) -> void* { return &**static_cast<Optional*>(value); };
    type.append = [](void* value) -> void* { return &static_cast<Optional*>(value)->emplace(T{}); };
    return type;
}

template <class T>
const FieldType& fieldTypeOf() {
    static const FieldType type = makeFieldType(static_cast<T*>(nullptr));
    return type;
}
