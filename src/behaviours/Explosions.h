#pragma once

#include <string>
#include <string_view>

#include "behaviours/Falls.h"

class SpriteTextureMap2D;
struct Material;

/// The base of explosions. It decides when to explode: on a tap, a contact, a message or a call. By itself it
/// makes no pieces. The tap sound is the sound of the explosion.
class ObjectExplosion : public TouchObject, public ContactListener {
public:
    using SpinType = ::SpinType;

    std::string startMessage;
    /// Sent just before the exploded object is deleted.
    std::string onExplodeMessage;
    bool explodeOnTap = true;
    /// A contact counts as a tap, and so explodes the object only with `explodeOnTap`.
    bool explodeOnCollide = true;
    /// Each piece gets from half of this to all of it.
    float pieceSpeed = 200;
    float pieceLifeTime = 3;
    /// The least time between two explosions.
    float delay = 2;
    /// Pieces made of pictures get a body and a collider.
    bool collidablePieces = false;
    /// A picture of the object's atlas that is left where it exploded.
    std::string crashSpriteName;
    SpinType spin = SpinType::ROTATE;

    void describe(Fields& fields) override;

    void Explode();

protected:
    virtual void generatePieces(Vec3 /*srcPos*/) {}
    virtual void explode(Vec3 /*pos*/) {}

    /// Leaves the crash sprite and makes the pieces. Within `delay` of the last time it refuses, with false.
    bool burst(Vec3 pos);
    /// Moves the piece to the top of this object's tree, so that it outlives the object, and sets it flying.
    void launch(Object& piece, Vec3 direction);
    /// That of the object's picture; null without one.
    Asset<Material> atlasMaterial() const;

    bool toKill = false;
    double tapTime = 0;  ///< of the last explosion
    Asset<AudioClip> audioExplode;

private:
    void onStart() override;
    void onTapAction() override;
    void Update_This() override;
    void CatchMessage(std::string_view message) override;
    void onCollisionEnter(const Contact& contact) override;
    void onTriggerEnter(const Contact& contact) override { onCollisionEnter(contact); }

    void leaveCrashSprite();
    float getTorqueSpeed() const;
};

/// Breaks its object into its own parts: the object and all its descendants fly apart, and answer no more
/// touches.
class ObjectExplosionChilds final : public ObjectExplosion {
private:
    void generatePieces(Vec3 srcPos) override;
    void explode(Vec3 pos) override;
};

/// Throws out pieces that show numbered pictures of the object's atlas.
class ObjectExplosionSprite final : public ObjectExplosion {
public:
    /// Hides the object at once, and deletes it when its sound has ended.
    bool killOnExplode = true;
    /// The pictures' name, up to the number.
    std::string pieceName;
    /// Random numbers stay below `pieceNTo`. If either is negative, the picture has no number.
    int pieceNFrom = 1;
    int pieceNTo = 2;
    int pieceNumber = 20;
    /// Relative to the object.
    float pieceScale = 1;
    /// Random pictures instead of one after another.
    bool piecesMixed = true;
    /// Shifts the start of every piece.
    Vec3 epicenter{0};
    /// For the shards of one picture: they start together, and each flies toward its place in that picture.
    bool startFromCenter = false;

    void describe(Fields& fields) override;

private:
    void generatePieces(Vec3 srcPos) override;
    void explode(Vec3 pos) override;

    /// With picture `id`, or a random one when there is no such number.
    SpriteTextureMap2D& getPiece(int id);
    void throwPiece(SpriteTextureMap2D& sprite, Vec3 start);
};
