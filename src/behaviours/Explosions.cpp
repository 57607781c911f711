/*
 * Throws pieces out of an object, made of its own parts or of pictures from its atlas. Each
 * trigger leads to `explode`, which a subclass defines. It calls `burst`, which enforces the pause
 * between explosions and calls the subclass's `generatePieces`, and that hands the pieces to
 * `launch`. Only the picture variant sets `toKill`: its hidden object then lives on until the
 * sound ends, when `Update_This` sends the closing message and deletes it.
 */
#include "behaviours/Explosions.h"

#include "behaviours/Lookups.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "sprites/ResourceManager.h"
#include "sprites/SpriteTextureMap2D.h"

namespace {

constexpr float PIECE_ACCELERATION = 1000;
/// The share by which the lives of pieces differ, either way.
constexpr float LIFE_SPREAD = 0.1f;
/// Degrees of spin for a unit of speed.
constexpr float SPIN_RATE = 0.02f;

// Has to be negative: `getPiece` draws a random number for an id below 0 or above `pieceNTo`.
constexpr int RANDOM_PICTURE = -1;
/// Scattered pieces head for a point of a square that reaches this far each way.
constexpr int SCATTER_REACH = 100;
/// How far from the middle they start.
constexpr int NEAREST_START = 5;
constexpr int FARTHEST_START = 40;

}  // namespace

// ObjectExplosion

void ObjectExplosion::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("startMessage", startMessage);
    fields.add("onExplodeMessage", onExplodeMessage);
    fields.add("explodeOnTap", explodeOnTap);
    fields.add("explodeOnCollide", explodeOnCollide);
    fields.add("pieceSpeed", pieceSpeed);
    fields.add("pieceLifeTime", pieceLifeTime);
    fields.add("delay", delay);
    fields.add("collidablePieces", collidablePieces);
    fields.add("crashSpriteName", crashSpriteName);
    fields.add("spin", spin);
    fields.operation("Explode", [this] { Explode(); });
}

void ObjectExplosion::onStart() {
    // The sound is kept aside before taps lose it, so that messages and calls can still play it
    // when a tap does not explode the object.
    audioExplode = audioAction;
    // Lets the first explosion pass `burst` without a wait: with a `delay` of 2, at time 0.5 the
    // difference is already 2.5.
    tapTime = -delay;
    if (!explodeOnTap) audioAction = nullptr;
}

void ObjectExplosion::Explode() {
    playAudio(audioExplode ? audioExplode : audioAction);
    explode(object().position());
}

void ObjectExplosion::onTapAction() {
    if (!toKill && explodeOnTap) explode(object().position());
}

void ObjectExplosion::onCollisionEnter(const Contact& contact) {
    Log::debug("{} was collided by {}", object().name, contact.other.object().name);
    if (explodeOnCollide && !toKill) activateOnTap();
}

void ObjectExplosion::CatchMessage(std::string_view message) {
    if (message != startMessage || toKill) return;
    playAudio(audioExplode);
    // Sending on the very message that it answers would never end.
    if (onTapMessageOn && onTapMessage != startMessage) SendMessage(onTapMessage);
    // The message just sent may have led to this object's deletion.
    if (alive()) explode(object().position());
}

void ObjectExplosion::Update_This() {
    if (!toKill || isSounding(object())) return;
    SendMessage(onExplodeMessage);
    Delete();
}

bool ObjectExplosion::burst(Vec3 pos) {
    if (since(tapTime) < delay) return false;
    tapTime = now();
    leaveCrashSprite();
    generatePieces(pos);
    return true;
}

void ObjectExplosion::leaveCrashSprite() {
    if (crashSpriteName.empty()) return;
    const Asset<Material> material = atlasMaterial();
    if (!material || !material->texture) return;
    Object& sprite = ResourceManager::createSprite(material->texture->name(), crashSpriteName);
    sprite.setPosition(object().position());
    // Hangs beside the object, not below it, and so outlives it.
    sprite.setParent(object().parent());
}

void ObjectExplosion::launch(Object& piece, Vec3 direction) {
    // An object that is the top of its own tree may itself be the piece, and cannot become its own
    // parent.
    if (Object& top = topOf(object()); &top != &piece) piece.setParent(top);
    auto& fall = piece.add<ObjectFallSimple>();
    fall.spin = spin;
    if (spin == SpinType::ROTATE) fall.addTorque(getTorqueSpeed());
    fall.addVelocity(unit(direction) * dice().between(pieceSpeed / 2, pieceSpeed));
    fall.accelerationRate = PIECE_ACCELERATION;
    // A `pieceLifeTime` of 3 gives lives from 2.7 to 3.3, so that the pieces do not all end
    // together.
    fall.lifeTime = pieceLifeTime * (1 + dice().between(-LIFE_SPREAD, LIFE_SPREAD));
}

float ObjectExplosion::getTorqueSpeed() const {
    const float clockwise = dice().between(-1, -0.5f);
    // At a `pieceSpeed` of 200 the factor is 4: the result lies from -4 to -2 one way or, shifted
    // by 2 before scaling, from 4 to 6 the other way.
    return pieceSpeed * SPIN_RATE * (dice().sign() < 0 ? clockwise : clockwise + 2);
}

Asset<Material> ObjectExplosion::atlasMaterial() const {
    if (const Ref<MeshRenderer> mesh = object().get<MeshRenderer>()) return mesh->material;
    const Ref<SpriteRenderer> sprite = object().get<SpriteRenderer>();
    return sprite && sprite->picture ? ResourceManager::getMaterial(sprite->picture->texture->name())
                                     : nullptr;
}

// ObjectExplosionChilds

void ObjectExplosionChilds::explode(Vec3 pos) {
    if (burst(pos) && explodeOnTap) enableCollider(object(), false);
}

void ObjectExplosionChilds::generatePieces(Vec3 /*srcPos*/) {
    // Directions are taken first: a part that has been given a new parent is no longer exactly where it was.
    std::vector<std::pair<Ref<Object>, Vec3>> parts;
    object().forTree(
        [&](Object& part) { parts.emplace_back(part, unit(part.position() - object().position())); });

    for (auto& [part, direction] : parts) {
        if (!part) continue;  // a component that was removed may have taken it along
        for (const Ref<TouchObject>& component : part->getAll<TouchObject>()) {
            // This component stays, since `launch` still reads its speed, spin and life time for
            // the parts that follow.
            if (component && component.get() != this) component->remove();
        }
        // The object lies at its own middle and so has no direction, nor has a part that sits
        // right on it.
        if (direction == Vec3(0)) direction = Vec3{dice().between(-1, 1), dice().between(-1, 1), 0};
        launch(*part, direction);
    }
}

// ObjectExplosionSprite

void ObjectExplosionSprite::describe(Fields& fields) {
    ObjectExplosion::describe(fields);
    fields.add("killOnExplode", killOnExplode);
    fields.add("pieceName", pieceName);
    fields.add("pieceNFrom", pieceNFrom);
    fields.add("pieceNTo", pieceNTo);
    fields.add("pieceNumber", pieceNumber);
    fields.add("pieceScale", pieceScale);
    fields.add("piecesMixed", piecesMixed);
    fields.add("epicenter", epicenter);
    fields.add("startFromCenter", startFromCenter);
}

void ObjectExplosionSprite::explode(Vec3 pos) {
    if (!burst(pos) || !killOnExplode) return;
    toKill = true;
    if (const Ref<Renderer> renderer = object().get<Renderer>()) renderer->setEnabled(false);
    enableCollider(object(), false);
}

void ObjectExplosionSprite::generatePieces(Vec3 srcPos) {
    if (!require(atlasMaterial(), "material")) return;
    for (int i = 0; i < pieceNumber; ++i) {
        // Shards that start from the centre are taken in order even with `piecesMixed`, so that
        // none is left to chance. With numbers from 1 to 3, pieces 0, 1 and 2 show 1, 2 and 3;
        // piece 3 asks for 4, which is too high, and gets 1 or 2 at random.
        SpriteTextureMap2D& sprite =
            getPiece(piecesMixed && !startFromCenter ? RANDOM_PICTURE : i + pieceNFrom);
        sprite.object().name += std::to_string(i);
        throwPiece(sprite, srcPos + epicenter);
    }
}

SpriteTextureMap2D& ObjectExplosionSprite::getPiece(int id) {
    std::string picture = pieceName;
    if (pieceNFrom >= 0 && pieceNTo >= 0) {
        picture += std::to_string(id >= 0 && id <= pieceNTo ? id : dice().below(pieceNFrom, pieceNTo));
    }
    Object& piece =
        ResourceManager::createSprite(atlasMaterial(), picture + ".png", object().name + " piece");

    // A shard turns about its own middle, not about that of the picture that it was cut from.
    SpriteTextureMap2D& sprite = *piece.get<SpriteTextureMap2D>();
    const Vec2 offset = sprite.getOffset();
    // The shift is a share of the size: an offset of 30 in a width of 60 gives 0.5. `divideOr`
    // covers a size of 0.
    sprite.setZeroOffset({divideOr(offset.x, sprite.size.x), divideOr(offset.y, sprite.size.y)});
    sprite.Redraw();

    if (collidablePieces) {
        piece.add<RigidBody>();
        piece.add<SphereCollider>();
    }
    return sprite;
}

// Shards start at one point, at the full `pieceScale` and unturned. Scattered pieces differ in
// direction, distance and size, and with `ROTATE` also in their first angle.
void ObjectExplosionSprite::throwPiece(SpriteTextureMap2D& sprite, Vec3 start) {
    Object& piece = sprite.object();
    Vec3 direction(sprite.getOffset(), 0);
    float scale = pieceScale;
    if (!startFromCenter) {
        direction =
            Vec3{dice().below(-SCATTER_REACH, SCATTER_REACH), dice().below(-SCATTER_REACH, SCATTER_REACH), 0};
        start += unit(direction) * static_cast<float>(dice().below(NEAREST_START, FARTHEST_START));
        scale = dice().between(pieceScale / 2, pieceScale);
        if (spin == SpinType::ROTATE) piece.setLocalAngle(dice().between(0, 360));
    }
    piece.setPosition(start);
    launch(piece, direction);
    // Set after `launch`, which may change the parent, because a local scale counts relative to
    // the parent.
    piece.setLocalScale(object().localScale() * scale);
}
