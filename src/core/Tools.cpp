#include "core/Tools.h"

#include <fmt/core.h>

#include <cmath>

#include "core/ACCOUNT.h"
#include "core/RecordLocalization.h"
#include "platform/Engine.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

namespace {

/// 1 January 2019, 00:00 UTC.
constexpr double URL_EPOCH = 1'546'300'800;

constexpr auto label = RecordLocalization::textOf;

/// The long label of a unit, in the form that Russian takes after that number.
std::string longLabel(std::string_view unit, int number) {
    const int digit = number % 10;
    const int form = digit == 1 ? 1 : digit >= 2 && digit <= 4 ? 2 : 3;
    return label(fmt::format("{}_long_{}", unit, form));
}

std::string hourLabel(int hours, bool longLabels) {
    return longLabels ? longLabel("hours", hours) : label("hours_short");
}

struct TwoUnits {
    int large;
    int small;
};

TwoUnits inUnits(float seconds, int largeUnit, int smallUnit) {
    const int whole = static_cast<int>(seconds);
    return {whole / largeUnit, whole % largeUnit / smallUnit};
}

/// Rounds up before it divides, so that 119.5 s are 2:00 and not 1:60.
TwoUnits inMinutes(float seconds) {
    return inUnits(std::ceil(seconds), Tools::minSecs, 1);
}

std::string twoDigits(int number) {
    return fmt::format("{:02}", number);
}

int roundedUp(float seconds) {
    return static_cast<int>(std::ceil(seconds));
}

}  // namespace

std::string Tools::getLocalSuffix() {
    return PUBLIC::getLocalSuffix(ACCOUNT::language());
}

std::string Tools::SecondsToString(float timeSec, bool doubleDot, bool longLabels) {
    if (timeSec > daySecs) {
        const auto [days, hours] = inUnits(timeSec, daySecs, hourSecs);
        const std::string dayLabel = longLabels ? longLabel("days", days) : label("days");
        return fmt::format("{}{} {:02}{}", days, dayLabel, hours, hourLabel(hours, longLabels));
    }
    if (timeSec > hourSecs) {
        const auto [hours, minutes] = inUnits(timeSec, hourSecs, minSecs);
        const std::string minuteLabel = label(longLabels ? "mins_long" : "mins_short");
        return fmt::format("{}{} {:02}{}", hours, hourLabel(hours, longLabels), minutes, minuteLabel);
    }
    if (timeSec > minSecs) {
        const auto [minutes, seconds] = inMinutes(timeSec);
        return fmt::format("{:02}{}{:02}", minutes, doubleDot ? ':' : ' ', seconds);
    }
    return fmt::format("{} {}", roundedUp(timeSec), label(longLabels ? "secs_long" : "secs"));
}

void Tools::SecondsToString(float timeSec, std::string& part1, std::string& part2) {
    if (timeSec > daySecs) {
        part1 = SecondsToString(timeSec, false, false);
        part2.clear();
    } else if (timeSec > hourSecs) {
        const auto [hours, minutes] = inUnits(timeSec, hourSecs, minSecs);
        part1 = std::to_string(hours);
        part2 = twoDigits(minutes);
    } else {
        const auto [minutes, seconds] =
            timeSec > minSecs ? inMinutes(timeSec) : TwoUnits{0, roundedUp(timeSec)};
        part1 = twoDigits(minutes);
        part2 = twoDigits(seconds);
    }
}

std::string Tools::IntToString(int val) {
    constexpr int DIGITS = 3;
    if (val < 10'000) return std::to_string(val);
    return val < 1'000'000 ? FloatToString(val / 1e3, DIGITS, "K") : FloatToString(val / 1e6, DIGITS, "M");
}

std::string Tools::FloatToString(double f, int count, std::string_view sfx) {
    const std::string text = fmt::format("{}", f);
    const size_t wholeDigits = std::min(text.find('.'), text.size());
    const size_t digits = count;
    return text.substr(0, wholeDigits < digits ? digits + 1 : wholeDigits).append(sfx);
}

Vec2 Tools::PosInCanvas(const RectTransform& rectTrans, Vec3 posInWorld) {
    const Vec2 viewportPoint = Camera::main()->worldToViewport(posInWorld);
    return (viewportPoint - 0.5f) * rectTrans.rect().size();
}

Vec2 Tools::PosInScreen(const RectTransform& rectTrans, Vec2 posInCanvas) {
    return posInCanvas * screen().size() / rectTrans.rect().size();
}

Vec2 Tools::PosInScreen(const Object& objInCanvas) {
    const RectTransform& canvas = objInCanvas.getAbove<Canvas>()->rectTransform();
    return PosInScreen(canvas, Vec2(canvas.object().toLocal(objInCanvas.position())) - canvas.rect().min());
}

Vec3 Tools::PosInWorld(const Object& objInCanvas) {
    return Camera::main()->screenToWorld({PosInScreen(objInCanvas), 0});
}

Ref<Object> Tools::FindObjectWithTag(const Object& parent, std::string_view tag) {
    for (const Ref<Object>& each : scene().findAllWithTag(tag)) {
        if (HasParent(*each, parent)) return each;
    }
    return nullptr;
}

bool Tools::HasParent(const Object& obj, const Object& parent) {
    return &obj != &parent && obj.isWithin(parent);
}

std::string Tools::DefaultURLSfx() {
    return fmt::format("?p={}", roundToInt((calendarNow() - URL_EPOCH) / minSecs));
}
