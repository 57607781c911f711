/*
 * Reads clips from XML and evaluates their curves. `AnimationClip::load` finds the clip's element
 * and turns each `<curve>` child into one curve for each key attribute that it carries. Reading
 * refuses empty key lists and times that run backward, and `keyAt` and `valueAt` rely on both. In
 * playback, `fit` first brings a time into the clip's range, and the curves are then read at that
 * time.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationSource.h"
#include "platform/content/Fields.h"
#include "platform/render/Picture.h"

namespace {

using Property = Curve::Property;

/// Reads one key's value into `key`, and gives the axes that it sets.
using ReadValue = glm::bvec3 (*)(std::string_view text, Curve::Key& key);

constexpr glm::bvec3 ALL_AXES{true, true, true};

// The other two components stay 0, and the returned axes keep them from being applied. An alpha
// uses axis 0 because its value is read from x.
template <int Axis>
glm::bvec3 readAxis(std::string_view text, Curve::Key& key) {
    parseText(text, key.value[Axis]);
    return {Axis == 0, Axis == 1, Axis == 2};
}

// With only two numbers, z is left out of the axes, so the object keeps its own z.
glm::bvec3 readPoint(std::string_view text, Curve::Key& key) {
    parseText(text, key.value);
    return {true, true, parseNumbers(text, 2, 3).size() == 3};
}

// The parser is a template argument, so that each instance is a plain function that fits
// `ReadValue`.
template <Vec3 (*Parse)(std::string_view)>
glm::bvec3 readWhole(std::string_view text, Curve::Key& key) {
    key.value = Parse(text);
    return ALL_AXES;
}

glm::bvec3 readSwitch(std::string_view text, Curve::Key& key) {
    bool on = false;
    parseText(text, on);
    key.value.x = on;
    return ALL_AXES;
}

// The picture goes into the key's own field, and `value` stays 0.
glm::bvec3 readPicture(std::string_view text, Curve::Key& key) {
    FieldValue<Asset<Picture>>::parse(key.picture, text, noReferences());
    return ALL_AXES;
}

/// An attribute of `<curve>` that holds keys.
struct Notation {
    const char* name;
    Property property;
    ReadValue read;
    bool relative = false;
};

// The order matters only in that `readCurves` uses one index for a row and its key texts. Several
// rows may write the same property: "x" and "y" give two curves that `Pose` joins in one channel.
constexpr Notation NOTATIONS[] = {
    {"position", Property::Position, readPoint}, {"offset", Property::Position, readPoint, true},
    {"x", Property::Position, readAxis<0>},      {"y", Property::Position, readAxis<1>},
    {"z", Property::Position, readAxis<2>},      {"rotation", Property::Rotation, readWhole<parseAngles>},
    {"angle", Property::Rotation, readAxis<2>},  {"scale", Property::Scale, readWhole<parseScale>},
    {"alpha", Property::Alpha, readAxis<0>},     {"active", Property::Active, readSwitch},
    {"picture", Property::Picture, readPicture},
};

Ease easeNamed(std::string_view name) {
    if (name == "sine") return Ease::SineInOut;
    if (name == "linear") return Ease::Linear;
    throw BadValue("sine or linear", name);
}

void readKeys(const std::vector<std::string>& texts, ReadValue read, Curve& curve) {
    if (texts.empty()) throw BadValue("at least one key", "");
    for (const std::string_view text : texts) {
        const size_t colon = text.find(':');
        if (colon == std::string_view::npos) throw BadValue("time: value", text);
        Curve::Key key;
        parseText(trim(text.substr(0, colon)), key.time);
        // Equal times are allowed and make a jump: with keys at 0, 1 and 1, the value runs to the
        // second key and switches to the third at time 1.
        if (key.time < (curve.keys.empty() ? 0 : curve.keys.back().time)) {
            throw BadValue("times that run forward from 0", text);
        }
        const glm::bvec3 axes = read(trim(text.substr(colon + 1)), key);
        // A curve has one set of axes for all its keys, taken from the first. Only points can
        // differ here, when some have two numbers and others three.
        if (!curve.keys.empty() && axes != curve.axes) throw BadValue("z in every key or in none", text);
        curve.axes = axes;
        curve.keys.push_back(std::move(key));
    }
}

void readCurves(const XmlFile& file, pugi::xml_node element, std::vector<Curve>& curves) {
    std::string path;
    std::string ease = "sine";
    std::vector<std::string> keys[std::size(NOTATIONS)];
    Fields fields;
    fields.add("path", path);
    fields.add("ease", ease);
    for (size_t i = 0; i < std::size(NOTATIONS); ++i) fields.add(NOTATIONS[i].name, keys[i]);
    file.readFields(element, fields);

    for (size_t i = 0; i < std::size(NOTATIONS); ++i) {
        const Notation& notation = NOTATIONS[i];
        // An attribute that isn't there must be skipped, because `readKeys` refuses an empty list.
        if (!element.attribute(notation.name)) continue;
        Curve curve{.path = path, .property = notation.property, .relative = notation.relative};
        file.reading(element, "ease", [&] { curve.ease = easeNamed(ease); });
        file.reading(element, notation.name, [&] { readKeys(keys[i], notation.read, curve); });
        curves.push_back(std::move(curve));
    }
}

}  // namespace

// Of several keys at the same time, the last one counts.
const Curve::Key& Curve::keyAt(float time) const {
    const auto later = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return later == keys.begin() ? keys.front() : later[-1];
}

Vec3 Curve::valueAt(float time) const {
    const Key& from = keyAt(time);
    // Nothing follows the last key, and before the first key the share would be negative, so both
    // hold the key's value. An active state switches at its key without passing through values
    // between.
    if (&from == &keys.back() || time <= from.time || property == Property::Active) return from.value;
    const Key& to = *std::next(&from);
    // The next key is later than `time`, so the divisor is above 0 even where keys share a time.
    // Linear keys of 10 at time 1 and 20 at time 3 give 15 at time 2.
    return from.value + (to.value - from.value) * eased(ease, (time - from.time) / (to.time - from.time));
}

Asset<AnimationClip> AnimationClip::load(std::string_view name) {
    const AnimationSource source("clip", name);
    if (!source.element) return nullptr;

    AnimationClip clip;
    for (const pugi::xml_node each : source.element.children()) {
        source.expect(each, "curve");
        readCurves(*source.file, each, clip.curves);
    }
    // The latest key sets the length before the attributes are read, so it stands as the default
    // for `length`.
    for (const Curve& curve : clip.curves) clip.length = std::max(clip.length, curve.keys.back().time);

    Fields fields;
    fields.add("name", clip.name);
    fields.add("loop", clip.loop);
    fields.add("length", clip.length);
    source.file->readAttributes(source.element, fields, noReferences());
    if (clip.length < 0) source.file->fail(source.element, "expected a length of 0 or more");
    // The attribute holds the short name, such as "walk"; the clip keeps the full one it was asked
    // for, such as "friend/walk".
    clip.name = name;
    return std::make_shared<AnimationClip>(std::move(clip));
}

float AnimationClip::fit(float time) const {
    if (!std::isfinite(time)) return 0;
    // A time of exactly `length` isn't wrapped, so a loop can show its last key. With length 2, a
    // time of 5 becomes 1, and -0.5 becomes 1.5. A length of 0 must not reach the division.
    const bool wraps = loop && length > 0 && (time < 0 || time > length);
    return std::clamp(wraps ? time - length * std::floor(time / length) : time, 0.0f, length);
}
