#pragma once

#include <functional>
#include <string>
#include <vector>

#include "navigation/ItemAction.h"
#include "sprites/TouchObject.h"

class Animator;

/// A place to tap, at which a character takes or gives something. The character walks to its object's
/// position.
class GameISpy_Item : public TouchObject, public ItemAction {
public:
    /// The numbers of the characters who may act here; all, if it is empty.
    std::vector<int> avatarIndexes;
    Asset<AudioClip> actionSound;
    /// Which way the character turns before it acts.
    bool lookAtRight = true;
    /// Names the action for other items and for reactors.
    std::string actionId;
    std::vector<std::string> requiredActionIds;
    /// Whether the object goes away after the action, once `actionSound` is over.
    bool hideOnTaken = true;
    Ref<Animator> animator;
    std::string onTakeTrigger;

    void describe(Fields& fields) override;

    /// Shows `item` if it is to be taken, and hides it if it is to be given.
    void Init(int id, std::function<void(int id)> onTap);
    /// The action takes place, and the item can be tapped no more.
    void OnTake();

    bool allows(int avatarIndex) const;
    std::string ToString() const;

protected:
    void onTapAction() override;

private:
    int id = 0;
    std::function<void(int id)> onTap;
};
