#pragma once

// Plain components that keep changing how a picture is shown.

#include <vector>

#include "core/DistanceFade.h"
#include "platform/content/Fields.h"

class Camera;
class Image;
struct Picture;
class Sprite2D;
class SpriteRenderer;

/// Goes through a list of pictures for ever, on `image` or else on its object's `SpriteRenderer`.
class AnimatedSpriteRenderer final : public Component {
public:
    Ref<Image> image;
    std::vector<Asset<Picture>> caders;
    bool startOnAwake = true;
    bool oneWay = false;
    float caderDelay = 0.04f;
    float lastCaderDelay = 0.08f;
    /// For the first picture.
    float delay = 2;

    void describe(Fields& fields) override;

    /// Goes on from the picture that it has come to.
    void Play();
    void Stop();
    /// Stops on the first picture.
    void Reset();

private:
    void onEnable() override;
    void onDisable() override { nextStep.cancel(); }

    void step();
    void show();
    int last() const { return static_cast<int>(caders.size()) - 1; }

    Wait nextStep;
    int n = 0;
    int dir = 0;
};

/// Moves its `Sprite2D` over a grid of frames, row by row from the one that the sprite shows at first.
class AnimationCaders final : public Component {
public:
    Vec2 texSize{512};
    int cadersNumber = 1;
    int cadersPadding = 2;
    /// Frames a second.
    int speed = 10;

    void describe(Fields& fields) override;

private:
    void onStart() override;
    void onFrame() override;

    Rect firstTexCoords;
    float currFloat = 0;
    Ref<Sprite2D> spr;
};

/// Fades pictures with their distance from the camera.
class AlfaDistCam final : public Component {
public:
    /// Empty for the main camera.
    Ref<Camera> viewCamera;
    DistanceFade fade;
    std::vector<Ref<SpriteRenderer>> sprites;

    void describe(Fields& fields) override;

private:
    void onStart() override { onFrame(); }
    void onFrame() override;
};
