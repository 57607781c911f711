/*
 * Writes a clip's values to objects through channels, one for each property of each object moved.
 * Channels outlive the clips, which is how the rest from before the first movement stays known
 * while clips change. `begin` ties the channels to the new clip's curves and notes what is at
 * rest; `show` then applies them at a given time, and needs a `begin` before it. What the current
 * clip doesn't move goes back to its rest, unless the change says to keep it.
 */
#include "platform/animation/Pose.h"

#include <algorithm>
#include <glm/vector_relational.hpp>

#include "platform/base/Log.h"
#include "platform/render/Fade.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace {

using Property = Curve::Property;

constexpr glm::bvec3 NO_AXES{false, false, false};

// Empty names are skipped, so an empty path gives the root itself. Once a name isn't found, the
// result stays null.
Object* follow(Object& root, std::string_view path) {
    Object* found = &root;
    for (const std::string_view name : split(path, '/')) {
        if (found && !name.empty()) found = found->findNearest(name).get();
    }
    return found;
}

Asset<Picture>* pictureOf(const Object& object) {
    if (const Ref<SpriteRenderer> sprite = object.get<SpriteRenderer>()) return &sprite->picture;
    if (const Ref<Image> image = object.get<Image>()) return &image->picture;
    return nullptr;
}

void setPicture(Object& object, const Asset<Picture>& picture) {
    if (Asset<Picture>* shown = pictureOf(object)) *shown = picture;
}

Vec3 placementOf(const Object& object, Property property) {
    if (property == Property::Position) return object.localPosition();
    return property == Property::Rotation ? toEuler(object.localRotation()) : object.localScale();
}

void setPlacement(Object& object, Property property, Vec3 value) {
    if (property == Property::Position) return object.setLocalPosition(value);
    property == Property::Rotation ? object.setLocalRotation(fromEuler(value)) : object.setLocalScale(value);
}

/// Angles go the short way round.
Vec3 wayBetween(Vec3 from, Vec3 to, Property property) {
    if (property != Property::Rotation) return to - from;
    return {angleFromTo(from.x, to.x), angleFromTo(from.y, to.y), angleFromTo(from.z, to.z)};
}

}  // namespace

void Pose::begin(Object& root, Asset<AnimationClip> newClip, Change newChange) {
    change = newChange;
    // Has to come before `clip` is replaced: the very first clip has nothing to blend from and
    // shows at full strength at once.
    blendLeft = clip ? change.blend : 0;
    // Channels still point to curves of the old clip, which may be freed here. They are cleared
    // below before anything reads them.
    clip = std::move(newClip);

    std::erase_if(channels, [](const Channel& channel) { return !channel.object; });
    for (Channel& channel : channels) {
        channel.curves.clear();
        channel.driven = NO_AXES;
    }
    for (const Curve& curve : clip->curves) {
        const Ref<Object> target = targetOf(root, *clip, curve);
        if (!target) continue;
        const auto known = std::ranges::find_if(channels, [&](const Channel& channel) {
            return channel.object == target && channel.property == curve.property;
        });
        // Channels end up in the order of their curves, behind those that only return to their rest, so the
        // alpha of a child can be set after that of its parent.
        if (known == channels.end()) {
            channels.push_back({target, curve.property});
        } else {
            std::rotate(known, known + 1, channels.end());
        }
        channels.back().curves.push_back(&curve);
        // Separate "x" and "y" curves of one object share a channel, which then drives both axes.
        channels.back().driven = channels.back().driven || curve.axes;
    }
    for (Channel& channel : channels) {
        // `noteRest` must see `disturbed` without the new axes, or it would take them for already
        // moved and never note their rest.
        channel.noteRest();
        channel.disturbed = channel.disturbed || channel.driven;
    }
}

void Pose::show(float time, float passed) {
    blendLeft = std::max(blendLeft - passed, 0.0f);
    // With a blend of 0.4 and 0.1 left, the share is 0.75 before easing. Time left implies a blend
    // above 0, so the division holds.
    const float blendShare = isBlending() ? eased(Ease::SineInOut, 1 - blendLeft / change.blend) : 1;
    for (Channel& channel : channels) {
        // `disturbed` includes the driven axes and those still on their way back to rest; when
        // keeping, the latter are left alone.
        if (!channel.object || !any(change.keep ? channel.driven : channel.disturbed)) continue;
        if (channel.isPlacement()) {
            channel.place(time, blendShare, change.keep);
        } else if (channel.curves.empty()) {
            channel.restore();
        } else {
            channel.show(time);
        }
    }
}

// A null result makes `begin` skip this curve, and the rest of the clip still plays.
Ref<Object> Pose::targetOf(Object& root, const AnimationClip& clip, const Curve& curve) {
    Object* target = follow(root, curve.path);
    if (target && (curve.property != Property::Picture || pictureOf(*target))) return target;
    Log::error("{}: the clip \"{}\" finds no {} \"{}\"", root.path(), clip.name,
               target ? "picture on" : "object", curve.path);
    return nullptr;
}

bool Pose::Channel::isPlacement() const {
    return property == Property::Position || property == Property::Rotation || property == Property::Scale;
}

void Pose::Channel::noteRest() {
    if (isPlacement()) {
        blendFrom = placementOf(*object, property);
        // Disturbed axes keep their old rest, and the others take the present value. With a rest
        // of 0 in x and only x disturbed, an object now at (5, 3) gets the rest (0, 3) in x and y.
        rest = mix(blendFrom, rest, disturbed);
        lastPosition = mix(blendFrom, lastPosition, disturbed);
    } else if (any(disturbed)) {
        return;
    } else if (property == Property::Active) {
        rest.x = object->activeSelf();
    } else if (property == Property::Picture) {
        if (const Asset<Picture>* picture = pictureOf(*object)) restPicture = *picture;
    } else {
        restAlphas.clear();
        // Alphas are noted for each object of the tree that has one, since the curve's alpha is
        // set on the whole tree and `restore` has to give each its own back.
        object->forTree([this](Object& each) {
            if (const std::optional<float> alpha = ownAlpha(each)) restAlphas.emplace_back(each, *alpha);
        });
    }
}

void Pose::Channel::restore() {
    // With no axis disturbed, `Pose::show` passes over this channel, so the rest is written once
    // and the game may then change the property.
    disturbed = NO_AXES;
    if (property == Property::Active) return object->setActive(rest.x != 0);
    if (property == Property::Picture) return setPicture(*object, restPicture);
    for (const auto& [each, alpha] : restAlphas) {
        if (each) setOwnAlpha(*each, alpha);
    }
}

void Pose::Channel::show(float time) const {
    // These properties can't be mixed, so the last curve wins.
    const Curve& curve = *curves.back();
    if (property == Property::Active) return object->setActive(curve.valueAt(time).x != 0);
    if (property == Property::Picture) return setPicture(*object, curve.keyAt(time).picture);
    setTreeAlpha(*object, curve.valueAt(time).x);
}

void Pose::Channel::place(float time, float blendShare, bool keep) {
    const Vec3 current = placementOf(*object, property);
    // When the game moves an object, its rest moves along: an offset doesn't pin it to its first place.
    if (property == Property::Position) rest += current - lastPosition;

    // Axes without a curve aim at the rest. With a rest of 3, a relative value of 1 gives 4 and an
    // absolute one gives 1.
    Vec3 goal = rest;
    for (const Curve* curve : curves) {
        goal = mix(goal, curve->valueAt(time) + (curve->relative ? rest : Vec3(0)), curve->axes);
    }
    // Goes back from the goal by what is left of the blend: from 2 to 10 at a share of 0.75, the
    // result is 10 - 8 * 0.25 = 8.
    if (blendShare < 1) goal += wayBetween(goal, blendFrom, property) * (1 - blendShare);
    setPlacement(*object, property, mix(current, goal, keep ? driven : disturbed));

    // Read after writing, so that the next call counts only what the game has moved in between.
    lastPosition = object->localPosition();
    // Once the blend is over, axes that no curve drives have reached their rest and are released.
    // When keeping, they stay marked, so that a later clip still knows their old rest.
    if (blendShare == 1 && !keep) disturbed = driven;
}
