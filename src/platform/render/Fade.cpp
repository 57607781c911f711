/*
 * Reads and changes alpha through one lookup, `colorOf`, which hides whether a renderer or a
 * graphic holds the colour. The tree functions apply the single-object steps to an object and its
 * descendants.
 */
#include "platform/render/Fade.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "platform/ui/Graphic.h"

namespace {

Color* colorOf(const Object& object) {
    // A renderer wins when an object has both.
    if (const Ref<Renderer> renderer = object.get<Renderer>()) return &renderer->color;
    if (const Ref<Graphic> graphic = object.get<Graphic>()) return &graphic->color;
    return nullptr;
}

}  // namespace

std::optional<float> ownAlpha(const Object& object) {
    const Color* color = colorOf(object);
    return color ? std::optional(color->a) : std::nullopt;
}

void setOwnAlpha(Object& object, float alpha) {
    if (Color* color = colorOf(object)) color->a = alpha;
}

std::optional<float> treeAlpha(const Object& object) {
    std::optional<float> alpha = ownAlpha(object);
    // Stops at the first alpha found, even one of 0, since `!alpha` asks whether there is a value.
    for (const Object* each = object.firstChild(); each && !alpha; each = each->nextSibling()) {
        alpha = treeAlpha(*each);
    }
    return alpha;
}

void setTreeAlpha(Object& object, float alpha) {
    object.forTree([alpha](Object& each) { setOwnAlpha(each, alpha); });
}

void fadeTree(Object& object, float alpha, float share) {
    object.forTree([=](Object& each) {
        // From 0.2 towards 1 with a share of 0.5 gives 0.6. The clamp catches shares outside 0 to
        // 1.
        if (Color* color = colorOf(each))
            color->a = std::clamp(std::lerp(color->a, alpha, share), 0.0f, 1.0f);
    });
}
