#include "behaviours/Generators.h"

#include <algorithm>

#include "behaviours/RandomPoints.h"
#include "platform/animation/Animation.h"
#include "platform/content/Content.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

namespace {

/// A particle this near to its target has arrived.
constexpr float ARRIVAL_DISTANCE = 5;

void switchWithTweens(Object& item, bool active) {
    if (item.activeSelf() == active) return;
    active ? Tween::resume(item, Object::Reach::WholeTree) : Tween::pause(item, Object::Reach::WholeTree);
    item.setActive(active);
}

}  // namespace

void ObjectGenerator::describe(Fields& fields) {
    fields.add("viewCamera", viewCamera);
    fields.add("templates", templates);
    fields.add("step", step);
    fields.add("maxCount", maxCount);
}

void ObjectGenerator::onStart() {
    std::erase_if(templates, [](const Ref<Object>& each) { return !each; });
    for (const Ref<Object>& each : templates) {
        // One that is not in the scene is dormant already, and others clone it too.
        if (each->isWithin(scene().top())) switchWithTweens(*each, false);
    }
    if (maxCount <= 0) return;
    if (viewCamera && !templates.empty()) return layRow();
    Log::error("{}: \"{}\" is missing", path(), viewCamera ? "templates" : "viewCamera");
}

void ObjectGenerator::layRow() {
    for (int i = 0; i < maxCount; ++i) {
        const Ref<Object> original = i == 0 ? templates.front() : rnd.pick(templates);
        Object& item = original->clone(original->parent());
        item.setLocalPosition(step * static_cast<float>(i));
        items.emplace_back(item);
    }
}

void ObjectGenerator::onFrame() {
    for (const Ref<Object>& item : items) {
        if (!item || !viewCamera) continue;
        const float away = distance(item->position(), viewCamera->object().position());
        switchWithTweens(*item, away <= viewCamera->farClip);
    }
}

void ObjectCloud::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("size", size);
    fields.add("particleMinScale", particleMinScale);
    fields.add("particleMaxScale", particleMaxScale);
    fields.add("particleMinRotation", particleMinRotation);
    fields.add("particleMaxRotation", particleMaxRotation);
    fields.add("particleOscillationWidth", particleOscillationWidth);
    fields.add("particleOscillationTime", particleOscillationTime);
    fields.add("particleName", particleName);
    fields.add("particlesNumber", particlesNumber);
    fields.add("onTapForce", onTapForce);
}

void ObjectCloud::onStart() {
    const Ref<Object> look = content().findTemplate(particleName);
    if (!look) return;
    for (int i = 0; i < particlesNumber; ++i) particles.push_back(makeParticle(*look));
}

ObjectCloud::Particle ObjectCloud::makeParticle(Object& look) {
    Object& particle = look.clone(object().position(), object().rotation());
    particle.setLocalScale(Vec3(dice().between(particleMinScale, particleMaxScale)));
    particle.setParent(object());
    const Vec3 base = randomPointWithin((size - particleOscillationWidth) / 2.0f);
    particle.setLocalPosition(base);
    particle.rotate(Z_AXIS, dice().between(particleMinRotation, particleMaxRotation));
    return {particle, base, pointAround(base)};
}

Vec3 ObjectCloud::pointAround(Vec3 base) const {
    return base + randomPointWithin(Vec2(particleOscillationWidth / 2));
}

void ObjectCloud::onTapAction() {
    if (onTapForce <= 0) return;
    for (Particle& particle : particles) particle.target = unit(particle.base) * onTapForce;
}

void ObjectCloud::Update_This() {
    for (Particle& particle : particles) {
        if (!particle.object) continue;
        const Ref<Animation> anime = particle.object->get<Animation>();
        if (anime && !anime->isPlaying()) anime->play();
        drift(particle);
    }
}

void ObjectCloud::drift(Particle& particle) const {
    const Vec3 at = particle.object->localPosition();
    if (distance(at, particle.target) <= ARRIVAL_DISTANCE) particle.target = pointAround(particle.base);
    const Vec3 way = particle.target - at;
    const float speed = divideOr(particleOscillationWidth, particleOscillationTime);
    // A fast particle that stepped over its target would swing about it for ever.
    particle.object->setLocalPosition(at + unit(way) * std::min(speed * dt(), length(way)));
}
