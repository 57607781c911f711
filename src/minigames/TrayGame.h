#pragma once

#include <vector>

#include "core/Randomizer.h"
#include "platform/audio/AudioClip.h"
#include "scenes/Game.h"
#include "scenes/MistakeRating.h"

class ObjectDrag;
class ObjectScalePosition;
class ProgressBar;
class TouchObject;

/// A game whose things lie mixed in a tray and are rated by mistakes. A touch hides a thing and puts a copy
/// under the finger. Whatever comes of the drop, the copy flies back, and until then nothing else is picked
/// up.
class TrayGame : public Game {
public:
    /// These two are played in shuffled turns, and the game waits for their end.
    std::vector<Asset<AudioClip>> onOkAudios;
    std::vector<Asset<AudioClip>> onNoAudios;
    int failCountMax = 5;
    /// How near to its place a thing has to be dropped.
    float precision = 50;

    void describe(Fields& fields) override;

    /// In the order of their places, however they lie.
    const std::vector<Ref<TouchObject>>& trayItems() const { return items; }
    /// Whether a copy is being dragged or is flying back.
    bool isCopyOut() const { return bool(currDragObject); }

    int currStars(int failCount) const { return MistakeRating::starsFor(failCount, failCountMax); }

protected:
    static constexpr float FADE_TIME = 0.5f;
    /// Delays for want of a clip.
    static constexpr float USUAL_DELAY = 1;
    static constexpr float NEXT_FRAME = -1;

    /// Tells the copy of the thing at `currDragIndex` where it is to have which size.
    virtual void aimCopy(ObjectScalePosition& growth) = 0;
    /// The copy of the thing at `currDragIndex` is let go.
    virtual void onDrop() = 0;
    /// Overrides call this one, which puts an unused thing back and deletes the copy.
    virtual void onGoBackComplete(int id);

    int currStars() override { return rating.stars(); }

    // The tray

    void addItem(TouchObject& item);
    /// Each thing of the first half changes places with another of the second. An odd last one stays.
    void remixItems();
    void remixItems(int n1, int n2);
    /// Switches the colliders, but leaves that of the object `enabledID` on.
    void setItems(bool enabled, int enabledID = 0);
    /// -1 when no thing has that id.
    int getItemIndex(int id) const;

    // The copy

    bool isCopyAt(const Object& place) const;
    /// The copy flies back unseen, and its thing stays out of the tray.
    void useUpCopy();

    // Answers. Those that play give the clip's length, or else the usual delay.

    void startRating(Ref<ProgressBar> livesBar);
    float playNext(Randomizer& bag, const std::vector<Asset<AudioClip>>& clips, float usualDelay);
    float praise() { return playNext(randomOkAudio, onOkAudios, USUAL_DELAY); }
    float refuse() { return playNext(randomNoAudio, onNoAudios, NEXT_FRAME); }
    /// False when it was the last one: then play is over, and the level fails after `delay`.
    bool survivesMistake(float delay);
    void winByMistakes();

    std::vector<Ref<TouchObject>> items;
    /// Of the thing whose copy is out, until that is used up; else -1.
    int currDragIndex = -1;

private:
    void onTouchItem(int id);
    void onReleaseItem(int id);
    using Game::GameFail;
    void GameFail(float delay);

    Ref<ObjectDrag> currDragObject;
    Randomizer randomOkAudio;
    Randomizer randomNoAudio;
    MistakeRating rating;
    Ref<ProgressBar> lives;
};
