#pragma once

// Components that make objects in numbers.

#include <string>
#include <vector>

#include "sprites/TouchObject.h"

class Camera;

/// Lays a row of clones beside their templates, and keeps only those active that are within the camera's far
/// clipping distance. The tweens of the others wait.
class ObjectGenerator final : public Component {
public:
    Ref<Camera> viewCamera;
    /// The row begins with the first. Then they come in random order, none twice before all have come.
    std::vector<Ref<Object>> templates;
    /// From one clone to the next.
    Vec3 step{0};
    int maxCount = 100;

    void describe(Fields& fields) override;

private:
    void onStart() override;
    void onFrame() override;

    void layRow();

    Randomizer rnd;
    std::vector<Ref<Object>> items;
};

/// Fills a box with particles, each of which drifts about a point of its own. A tap scatters them.
class ObjectCloud final : public TouchObject {
public:
    Vec2 size{1};
    float particleMinScale = 1;
    float particleMaxScale = 1;
    float particleMinRotation = 0;
    float particleMaxRotation = 0;
    /// The side of the square in which a particle drifts, and the seconds that it takes to cross it.
    float particleOscillationWidth = 0;
    float particleOscillationTime = 1;
    /// Of a template.
    std::string particleName;
    int particlesNumber = 10;
    /// How far from the centre a tap sends the particles.
    float onTapForce = 0;

    void describe(Fields& fields) override;

private:
    struct Particle {
        Ref<Object> object;
        Vec3 base;
        Vec3 target;
    };

    void onStart() override;
    void onTapAction() override;
    void Update_This() override;

    Particle makeParticle(Object& look);
    Vec3 pointAround(Vec3 base) const;
    void drift(Particle& particle) const;

    std::vector<Particle> particles;
};
