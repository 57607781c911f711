#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/FieldType.h"

/// Collects what a component's or record's `describe` declares. That one declaration serves loading, cloning
/// and the XML of records.
///
/// A field is a number, text, bool, vector, rectangle, colour or enumeration (see `EnumNames`), a `Ref`, an
/// `Asset`, `Operations`, a record with a `describe` of its own, or a `std::vector` or `std::optional` of
/// these.
class Fields {
public:
    struct Field {
        std::string_view name;
        const FieldType* type;
        void* value;
    };

    struct Operation {
        std::string_view name;
        /// Parses the argument, and gives the call.
        std::function<std::function<void()>(std::string_view argument)> bind;
    };

    template <class T>
    void add(std::string_view name, T& value) {
        fields.push_back({name, &fieldTypeOf<T>(), &value});
    }

    /// Lets a scene bind buttons and tap events to `call`: `fields.operation("OnOk", [this] { OnOk(); })`.
    void operation(std::string_view name, std::function<void()> call);

    /// The same with an argument: `fields.operation<int>("OnKey", [this](int key) { OnKey(key); })`.
    template <class Argument>
    void operation(std::string_view name, std::function<void(Argument)> call) {
        operations.push_back({name, [call](std::string_view text) -> std::function<void()> {
                                  Argument argument{};
                                  parseText(text, argument);
                                  return [call, argument] { call(argument); };
                              }});
    }

    // For those who read the declarations. Of two with one name, the later holds.

    /// Forgets what was declared before, and asks `described`.
    template <class T>
    void listFieldsOf(T& described) {
        fields.clear();
        operations.clear();
        described.describe(*this);
    }
    const std::vector<Field>& all() const { return fields; }
    const Field* findField(std::string_view name) const;
    const Operation* findOperation(std::string_view name) const;
    /// Takes the values of another thing of the same type.
    void copyValues(const Fields& from, const Originals& originals) const;

private:
    std::vector<Field> fields;
    std::vector<Operation> operations;
};

/// A field that a scene binds to operations of components, as in `onClick="#PANEL.OnOk; #GAME.OnKey(3)"`.
class Operations {
public:
    /// Calls them in order, skipping those whose component is gone.
    void operator()() const;
    bool empty() const { return calls.empty(); }

private:
    friend struct FieldValue<Operations>;

    struct Call {
        Ref<Component> target;
        std::string name;
        std::string argument;
    };

    std::vector<Call> calls;
};

template <>
struct FieldValue<Operations> {
    static void parse(Operations& value, std::string_view text, const References& references);
    static void relink(Operations& value, const Originals& originals);
};
