/*
 * Ties objects to the edges of the screen, and shows others by how far an object has moved.
 * Wrapping and fading are worked out frame by frame, whereas the side placement uses half sizes
 * stored at the start step. The banner placement remembers the height and camera size it last
 * used, and moves its object only when one of them changes. The fader pairs names with ranges by
 * index and measures offsets from its own position at the start step.
 */
#include "behaviours/Placements.h"

#include <algorithm>

#include "core/Camera2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "services/BANNER.h"

namespace {

/// An object comes back a little inside its margin, so that it isn't sent across again at once.
constexpr float RETURN_SHARE = 0.9f;

float wrapAcross(float at, float edge, float margin) {
    // With an edge at 100 and a margin of 20, an object at 120 goes to -118, still inside the
    // limit of -120.
    if (at >= edge + margin) return -edge - RETURN_SHARE * margin;
    if (at <= -edge - margin) return edge + RETURN_SHARE * margin;
    return at;
}

bool isInSpan(const Rect& span, float x) {
    return x >= span.min().x && x <= span.max().x;
}

}  // namespace

void ObjectOnScreen::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("dx", dx);
    fields.add("dy", dy);
}

void ObjectOnScreen::onFrame() {
    if (frozen) return;
    const Vec2 edge = Camera2D::visibleSize() / 2.0f;
    const Vec2 at = object().xy();
    object().setPosition({wrapAcross(at.x, edge.x, dx), wrapAcross(at.y, edge.y, dy), 0});
}

void ObjectOnSide::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("alignX", alignX);
    fields.add("alignY", alignY);
    fields.operation("Redraw", [this] { Redraw(); });
}

void ObjectOnSide::onStart() {
    DX = screen2World(screen().size().x / 2);
    DY = screen2World(screen().size().y / 2);
    Redraw();
}

void ObjectOnSide::Redraw() {
    Vec2 place = object().localXY();
    // DX and DY are 0 until the start step, so an aligned axis would land on 0 before it. An axis
    // set to NONE keeps its local coordinate.
    if (alignX != AlignX::NONE) place.x = alignX == AlignX::RIGHT ? DX : -DX;
    if (alignY != AlignY::NONE) place.y = alignY == AlignY::TOP ? DY : -DY;
    object().setLocalXY(place);
}

void ObjectUpperBanner::onFrame() {
    const Ref<Camera> camera = Camera::main();
    const float size = camera ? camera->orthographicSize : Camera2D::getViewSize();
    const float h = BANNER::getSize().y;
    // The stored values begin at -1, which no real height or size equals, so the first call places
    // the object.
    if (h != bannerH || size != cameraSize) correctPlace(h, size);
}

void ObjectUpperBanner::correctPlace(float h, float size) {
    const int bottom = -screen().height / 2;
    // Pixels are counted from the middle: a screen 1920 high with a banner of 150 gives -960 + 150
    // = -810, which is then converted.
    object().setLocalXY({object().localXY().x, TouchObject::screenToWorldY(static_cast<float>(bottom) + h)});
    bannerH = h;
    cameraSize = size;
}

void ObjectOnMoveFader::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("objNames", objNames);
    fields.add("visibleRanges", visibleRanges);
    fields.add("fadeSize", fadeSize);
}

void ObjectOnMoveFader::onStart() {
    for (size_t i = 0; i < std::min(objNames.size(), visibleRanges.size()); ++i) {
        // The slot is filled before the check, so objs and visibleRanges keep the same indexes.
        require(objs.emplace_back(scene().find(objNames[i])), objNames[i]);
    }
    startPos = object().localPosition();
    // Sets the first state at offset 0, so startPos has to be taken before this.
    onFrame();
}

void ObjectOnMoveFader::onFrame() {
    const float offset = object().localPosition().x - startPos.x;
    for (size_t i = 0; i < objs.size(); ++i) {
        if (!objs[i]) continue;
        // All its spans decide together: switching it off and on again would cut its sound in every frame.
        objs[i]->setActive(isShownAt(objs[i], offset));
        // An entry outside its span leaves the alpha alone, or it would spoil the fade of the same
        // object's other span. Where two such spans overlap, the later entry wins.
        if (isInSpan(visibleRanges[i], offset)) SetAlfa(objs[i], alphaAt(visibleRanges[i], offset));
    }
}

bool ObjectOnMoveFader::isShownAt(const Ref<Object>& obj, float offset) const {
    for (size_t i = 0; i < objs.size(); ++i) {
        if (objs[i] == obj && isInSpan(visibleRanges[i], offset)) return true;
    }
    return false;
}

float ObjectOnMoveFader::alphaAt(const Rect& span, float offset) const {
    const float toEnd = span.max().x - offset;
    const float fromStart = offset - span.min().x;
    // The end is tested first, so it wins in a span shorter than two fades. For a span from 0 to
    // 400 and a fade of 100, offsets 50 and 350 both give 0.5, and 200 gives 1.
    if (toEnd <= fadeSize) return divideOr(toEnd, fadeSize, 1);
    return fromStart < fadeSize ? fromStart / fadeSize : 1;
}

void ObjectOnMoveFader::SetAlfa(Ref<Object> obj, float a) {
    if (!obj) return;
    obj->forTree([a](Object& each) {
        const Ref<Renderer> renderer = each.get<Renderer>();
        if (!renderer) return;
        renderer->setAlpha(a);
        // Objects without a renderer have returned by now, so their colliders and volumes stay as
        // they are.
        enableCollider(each, a != 0);
        if (const Ref<AudioSource> source = each.get<AudioSource>()) source->setVolume(a);
    });
}
