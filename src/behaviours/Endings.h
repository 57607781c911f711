#pragma once

// Components that delete their object, or bring it to a standstill.

#include <string>
#include <string_view>

#include "sprites/TouchObject.h"

class AnimatedSprite;

/// Deletes its object once its animated sprite, its clip and its sound have all ended; never in its first
/// frame.
class ObjectDestroyOnFinish final : public ObjBase {
private:
    void onStart() override;
    void onFrame() override;

    bool isAnythingPlaying() const;

    bool started = false;
    Ref<AnimatedSprite> anime;
};

/// Deletes its object on a message, once the object's sound has ended.
class ObjectDestroyOnMessage final : public ObjBase {
public:
    std::string messageToDestroy;

    void describe(Fields& fields) override;

private:
    void CatchMessage(std::string_view message) override;
    void onFrame() override;

    bool killThis = false;
};

/// Deletes its object on a tap, once the tap's sound has ended.
class ObjectDestroyOnTap final : public TouchObject {
private:
    void onTapAction() override { toKill = true; }
    void Update_This() override;

    bool toKill = false;
};

/// Deletes its object at the start step, on the phones that it names.
class ObjectDestroyOnOS final : public ObjBase {
public:
    bool onAndroid = false;
    bool oniOS = false;

    void describe(Fields& fields) override;

private:
    void onStart() override;
};

/// Freezes all below its object on a message.
class ObjectFreeze final : public ObjBase {
public:
    std::string messageToStart;

    void describe(Fields& fields) override;

private:
    void CatchMessage(std::string_view message) override;
};
