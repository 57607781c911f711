/*
 * Looks up declared fields and operations by name, copies described values, and turns binding
 * texts into calls. Copying recurses through the FieldType functions, from records and containers
 * down to plain values. Parsing a binding tests it against the target's declarations but keeps
 * only target, name and argument, so each run describes the component and binds again.
 */
#include "platform/content/Fields.h"

#include <algorithm>

namespace {

template <class Declaration>
const Declaration* findLast(const std::vector<Declaration>& all, std::string_view name) {
    // Searching from the back lets a later declaration replace an earlier one of the same name.
    // The pointer is good only until the vector changes.
    const auto found = std::ranges::find(all.rbegin(), all.rend(), name, &Declaration::name);
    return found == all.rend() ? nullptr : &*found;
}

/// The call, or nothing when the component has no such operation.
std::function<void()> bindOperation(Component& target, std::string_view name, std::string_view argument) {
    Fields fields;
    target.describe(fields);
    const Fields::Operation* operation = fields.findOperation(name);
    return operation ? operation->bind(argument) : nullptr;
}

}  // namespace

void Fields::operation(std::string_view name, std::function<void()> call) {
    operations.push_back({name, [call = std::move(call)](std::string_view argument) {
                              if (!argument.empty()) throw BadValue("no argument", argument);
                              return call;
                          }});
}

const Fields::Field* Fields::findField(std::string_view name) const {
    return findLast(fields, name);
}

const Fields::Operation* Fields::findOperation(std::string_view name) const {
    return findLast(operations, name);
}

void Fields::copyValues(const Fields& from, const Originals& originals) const {
    // Fields pair by position, not by name, so both sides must have declared the same ones in the
    // same order.
    for (size_t i = 0; i < fields.size(); ++i) {
        fields[i].type->copy(fields[i].value, from.fields.at(i).value, originals);
    }
}

// Describing and listing don't change a value, though they hand out what could.

void copyRecord(const FieldType& type, void* to, const void* from, const Originals& originals) {
    Fields source, target;
    type.describe(const_cast<void*>(from), source);
    type.describe(to, target);
    target.copyValues(source, originals);
}

void copyItems(const FieldType& type, void* to, const void* from, const Originals& originals) {
    // Clearing first drops old items, so `to` and `from` must be different containers.
    type.clear(to);
    for (size_t i = 0; i < type.size(from); ++i) {
        type.itemType->copy(type.append(to), type.item(const_cast<void*>(from), i), originals);
    }
}

void Operations::operator()() const {
    for (const Call& call : calls) {
        // The target is tested just before its own call, since an earlier call may have destroyed
        // it.
        if (call.target) bindOperation(*call.target, call.name, call.argument)();
    }
}

void FieldValue<Operations>::parse(Operations& value, std::string_view text, const References& references) {
    value.calls.clear();
    if (text.empty()) return;
    for (std::string_view entry : split(text, ';')) {
        entry = trim(entry);
        const size_t open = entry.find('(');
        // Searching back from the parenthesis ignores dots in the argument. In "#GAME.OnKey(3)"
        // open is 11 and dot is 5, giving the name "OnKey" and the argument "3".
        const size_t dot = entry.rfind('.', open);
        if (dot == entry.npos || (open != entry.npos && !entry.ends_with(')'))) {
            throw BadValue("#OBJECT.Operation or #OBJECT.Operation(argument)", entry);
        }
        Operations::Call call{.name = std::string(entry.substr(dot + 1, open - dot - 1))};
        if (open != entry.npos) call.argument = entry.substr(open + 1, entry.size() - open - 2);
        for (const Ref<Component>& each : references.resolve(entry.substr(0, dot)).getAll<Component>()) {
            // The first component that declares the operation wins. An argument it can't parse
            // throws here, at loading.
            if (!call.target && bindOperation(*each, call.name, call.argument)) call.target = each;
        }
        if (!call.target) throw BadValue("an operation that a component of the object declares", entry);
        value.calls.push_back(std::move(call));
    }
}

void FieldValue<Operations>::relink(Operations& value, const Originals& originals) {
    for (Operations::Call& call : value.calls) FieldValue<Ref<Component>>::relink(call.target, originals);
}
