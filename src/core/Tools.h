#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/PUBLIC.h"

class RectTransform;

/// Times and numbers as text, and the ways between the world, a canvas and the screen.
class Tools {
public:
    static constexpr int minSecs = 60;
    static constexpr int hourSecs = 3600;
    static constexpr int daySecs = 86400;

    static int getIndex(std::string_view str) { return PUBLIC::getIndex(str); }
    static std::vector<Ref<Object>>& SortByIndex(std::vector<Ref<Object>>& objs) {
        return PUBLIC::SortByIndex(objs);
    }
    static Language ParseLanguage(std::string_view language) { return PUBLIC::ParseLanguage(language); }
    /// For the saved language, which need not be the current one.
    static std::string getLocalSuffix();

    /// The two largest units of a duration, with localized labels. Minutes and seconds have none, and are
    /// joined by a colon or a blank.
    static std::string SecondsToString(float timeSec, bool doubleDot, bool longLabels);
    /// The same as two bare numbers. From a day on, `part1` holds the whole labelled text.
    static void SecondsToString(float timeSec, std::string& part1, std::string& part2);
    /// Short, from 10000 on: "12.3K", "1.23M".
    static std::string IntToString(int val);

    /// Where the main camera shows a world point, counted from the middle of a rectangle that covers the
    /// screen.
    static Vec2 PosInCanvas(const RectTransform& rectTrans, Vec3 posInWorld);
    /// The screen point of a point counted from that rectangle's lower left corner.
    static Vec2 PosInScreen(const RectTransform& rectTrans, Vec2 posInCanvas);
    static Vec2 PosInScreen(const Object& objInCanvas);
    static Vec3 PosInWorld(const Object& objInCanvas);

    /// The first active descendant with that tag.
    static Ref<Object> FindObjectWithTag(const Object& parent, std::string_view tag);
    /// A query that changes every minute, to get past caches.
    static std::string DefaultURLSfx();

private:
    static std::string FloatToString(double f, int count, std::string_view sfx);
    static bool HasParent(const Object& obj, const Object& parent);
};
