#pragma once

#include <string>
#include <vector>

#include "minigames/TrayGame.h"

/// In each round a character asks for one thing of the tray to wear, and shows its outline. Putting another
/// on the character is a mistake; a drop elsewhere costs nothing. The last round asks for the last thing.
class GameHairsSelect final : public TrayGame {
public:
    // The children of these three belong together by the numbers in their names.
    /// The things as they are worn.
    std::string hairsContainerName = "HAIRS";
    std::string contoursContainerName = "CONTOURS";
    /// The tray. Each of its places holds a thing as its first child.
    std::string itemsContainerName = "ITEMS";

    Asset<AnimationClip> itemsUnhideClip;
    Asset<AnimationClip> itemsHideClip;
    /// In shuffled turns, so none of them may name a thing.
    std::vector<Asset<AudioClip>> requestAudios;
    /// One more than there are rounds.
    int maxRounds = 10;
    std::string progressBarName = "PROGRESS";
    std::string progressFailName = "PROGRESS-FAIL";

    /// The object with the character's `Animation`, which plays the four clips.
    std::string animatorName;
    Asset<AnimationClip> idleClip;
    Asset<AnimationClip> requestClip;
    Asset<AnimationClip> okClip;
    Asset<AnimationClip> noClip;

    void describe(Fields& fields) override;

    /// Clears the round after `delay`, and opens it again with the same request.
    void RestartRound(float delay);

    /// In the order of `trayItems`.
    const std::vector<Ref<Object>>& outlines() const { return contours; }

private:
    void StartGame() override;
    void Init() override;
    void aimCopy(ObjectScalePosition& growth) override;
    void onDrop() override;
    void onGoBackComplete(int id) override;

    void initItems();

    void ClearRound();
    void StartRound();
    void StartRound(float delay, int newIndex);
    void openRound(int newIndex);
    void StartNextRound(float delay);

    void onReleaseCorrect(int index);
    void onReleaseWrong();
    void startIdle(float delay);

    std::vector<Ref<Object>> hairs;
    std::vector<Ref<Object>> contours;
    Ref<ProgressBar> progress;
    Ref<Animation> animPers;
    Ref<Animation> animItems;
    Randomizer randomItems;
    Randomizer randomRequestAudio;
    int currRound = 1;
    /// The place that is asked for; -1 before the first round.
    int currIndex = -1;
};
