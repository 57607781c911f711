#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/PointerHandler.h"
#include "sprites/TouchObject.h"

// Things that a finger moves. The id that a callback gets is that of the component's object.

/// Follows a finger within a rectangle about its base point, and goes back there when it is let go. Any
/// finger on the object picks it up, also one that landed elsewhere: so a copy made under a finger is dragged
/// at once.
class ObjectDrag final : public TouchObject {
public:
    /// How far it goes to either side, when `dragRect` is empty. 0 locks that axis.
    Vec2 dragDXY{1e10f};
    /// Until the start step, in the parent's space. From then on it holds offsets from the base point.
    Rect dragRect;
    bool backForceOn = true;
    bool randomStartPlace = false;
    /// Sent when the return after a release begins.
    std::string onBackMessage;

    /// `IsDrag` still holds within this call, so a base point set here is where the return goes.
    std::function<void(int id)> onReleaseAction;
    /// At the end of every move to the base point.
    std::function<void(int id)> onBackAction;

    void describe(Fields& fields) override;

    bool IsDrag() const { return isDrag; }
    /// Whether the return after a release is running.
    bool IsBack() const { return isBack; }

    /// A local position. The start step sets it to the object's.
    Vec3 getBasePosition() const { return basePosition; }
    /// Goes there, unless the object is about there already or is being dragged.
    void setBasePosition(Vec3 position);
    /// These go there in any case.
    void goToBasePosition(Vec3 position);
    void goToBasePosition() { MoveTo(basePosition); }

private:
    void onStart() override;
    void Update_This() override;

    void follow(Vec2 touch);
    void release();
    void MoveTo(Vec3 target);
    void onCompleteMove();

    bool isDrag = false;
    bool isBack = false;
    bool blockX = false;
    bool blockY = false;
    Vec3 basePosition{NULL_VECTOR2, 0};
    Vec2 firstTouchPos = NULL_VECTOR2;
    Vec3 lastPosition{0};
};

/// Slides along a rail from its base point, like a drawer or a bolt. Of several rails, the finger's first
/// move chooses one.
class ObjectDragAxis final : public TouchObject {
public:
    /// The only rail, when `dragToSet` is empty.
    Vec3 dragTo = Y_AXIS;
    /// Each is the world offset from the base point to a rail's end.
    std::vector<Vec3> dragToSet;
    /// The rails run to both sides.
    bool mirror = false;
    /// The seconds of the return. Below 0 the object stays where it is let go.
    float backTime = -1;

    std::function<void(int id)> onReleaseAction;

    void describe(Fields& fields) override;

    /// A local position. Setting it moves nothing.
    Vec3 getBasePos() const { return basePos; }
    void setBasePos(Vec3 position) { basePos = position; }

private:
    void onStart() override;
    void Update_This() override;

    void grab(Vec2 screenPoint);
    void follow(Vec2 screenPoint);
    void release();
    void onBackComplete();
    /// The rail that a finger's move means; zero while it means none.
    Vec3 getNearAxis(Vec3 move) const;
    /// As much of the step `dv` from `pos` as stays on the rail.
    Vec3 getDV(Vec3 pos, Vec3 dv) const;
    Vec3 inParentSpace(Vec3 worldOffset) const;

    Vec3 basePos{0};
    Vec3 lastPos{0};
    Vec2 startTouchPos = NULL_VECTOR2;
    bool isBack = false;
    float camDist = -1;
    float minBaseDist = 0;
    Vec3 currAxis{0};
};

/// A canvas picture that is dragged over its neighbours, and flies back to where it was first picked up. Its
/// points and lengths are screen pixels.
class ObjectDragUI final : public PointerHandler {
public:
    /// At 0 or less it stays where it is dropped.
    float backSpeed = 2000;
    /// Offsets from the base point. A negative width or height leaves that axis free.
    Rect range{0, 0, -1, -1};

    std::function<void(int id)> onTapAction;
    std::function<void(int id)> onTouchAction;
    std::function<void(int id)> onReleaseAction;
    std::function<void(int id)> onBackCompleteAction;

    void describe(Fields& fields) override;

    bool IsDrag() const { return isDrag; }
    bool IsBack() const { return isBack; }
    /// Despite its name, true while the picture rests.
    bool IsBusy() const { return !isDrag && !isBack; }
    /// Whether a finger or the held mouse is over the picture.
    bool IsTouched();

    /// Puts the picture on its base point at once.
    void SetBack();
    /// The first press replaces a base point that was set before it.
    void SetBasePosition(Vec2 pos) { basePosition = {pos, 0}; }
    Vec2 GetScreenPosition() const { return object().xy(); }
    /// Puts the picture where a drag to that pointer position would.
    void SetScreenPosition(Vec2 posScreen);

    /// Shows that picture of the atlas "items", or none if there is no such.
    void SetSkin(std::string_view itemName);
    /// Zero without a picture.
    Vec2 GetSize() const;

private:
    void onPointerEnter(const Pointer&) override { isTouched = true; }
    void onPointerExit(const Pointer&) override { isTouched = false; }
    void onPointerDown(const Pointer&) override;
    void onPointerUp(const Pointer&) override { release(); }
    void onPointerClick(const Pointer&) override;
    void onFrame() override;

    void release();
    bool IsFar() const;
    void OnBackComplete();

    Vec3 basePosition{0};
    Vec3 startPosition{0};
    bool basePositionStored = false;
    bool isDrag = false;
    bool isBack = false;
    Vec2 startScreenPos{0};
    bool isTouched = false;
    Ref<Object> parent;
};

/// Opens, once, when a finger slides far enough from it in the right direction. Its tap sound is kept for
/// that.
class ObjectDoor final : public TouchObject {
public:
    std::string onSlideMessage;
    float toActionLength = 100;
    /// 0 is to the right, and 90 up.
    float slideDirection = 0;
    /// The local scale of the open door.
    Vec3 scaleTo{1};
    float openTime = 1;

    void describe(Fields& fields) override;

private:
    void onStart() override;
    void onTouchAction() override;
    void onGlobalSlideAction(Vec2 delta) override;
    void Update_This() override;

    void open();

    Vec2 firstTouchPos{0};
    Asset<AudioClip> audioOpen;
    bool isDrug = false;
};
