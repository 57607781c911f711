#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/ObjBase.h"
#include "core/StringLocalized.h"
#include "sprites/FONT.h"

struct Money;

/// Fills in the texts, pictures, prices and buttons of a tree of sprites. A name stands for every descendant
/// that bears it.
class MenuClass : public ObjBase {
public:
    /// These two show the matches that are bitmap texts, and hide the others; without a text they hide all.
    static void SetText(Ref<Object> objParent, std::string_view objName, std::string_view str);
    static void SetText(Ref<Object> objParent, std::string_view objName,
                        const std::optional<StringLocalized>& strLoc);
    /// A text in a glow font keeps that font.
    static void SetText(Ref<Object> objParent, std::string_view objName, std::string_view str,
                        FONT::FontType fontType);
    static void SetPicture(Ref<Object> objParent, std::string_view objName, std::string_view picName);
    /// Fills in the match's "coin" and "txt". Real money is shown rather than the game's.
    static void SetPrice(Ref<Object> objParent, std::string_view objName, const Money& money);

    // The same below this object.
    void SetText(std::string_view objName, int val) { SetText(objName, std::to_string(val)); }
    void SetText(std::string_view objName, std::string_view str) { SetText(object(), objName, str); }
    void SetPicture(std::string_view objName, std::string_view picName) {
        SetPicture(object(), objName, picName);
    }
    void SetPrice(std::string_view objName, const Money& money) { SetPrice(object(), objName, money); }

    /// These say what a tap does on the matches that have a touch component, and return all matches.
    std::vector<Ref<Object>> setButton(std::string_view buttonName, const std::function<void()>& action);
    std::vector<Ref<Object>> setButton(std::string_view buttonName, std::string_view message);

protected:
    /// The `T` of every match that has one.
    template <class T>
    static std::vector<Ref<T>> componentsNamed(Ref<Object> objParent, std::string_view objName) {
        std::vector<Ref<T>> found;
        for (const Ref<Object>& match : findWithNameDeepSet(objParent, objName)) {
            if (const Ref<T> component = match->get<T>()) found.push_back(component);
        }
        return found;
    }
};
