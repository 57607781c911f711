#include "minigames/GameAssemble.h"

#include "behaviours/Scales.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"
#include "sprites/ProgressBar.h"

void GameAssemble::describe(Fields& fields) {
    TrayGame::describe(fields);
    fields.add("onCompleteMessage", onCompleteMessage);
    fields.add("buttonOk", buttonOk);
    fields.add("onOkMessage", onOkMessage);
    fields.add("onNoMessage", onNoMessage);
    fields.add("itemsCells", itemsCells);
    fields.add("targets", targets);
    fields.add("targetsAudios", targetsAudios);
    fields.add("failAudios", failAudios);
    fields.add("progress", progress);
    fields.add("progressFail", progressFail);
}

// Setting up

void GameAssemble::Init() {
    if (buttonOk) {
        buttonOk->onTapActionExtern = [this] { OnButtonOk(); };
        buttonOk->object().setActive(false);
    }
    InitTargets();
    InitItems();
    if (require(progress, "progress")) progress->Init(std::ssize(targets), 0);
    require(progressFail, "progressFail");
    startRating(progressFail);
    remixItems();
    setItems(false);
}

void GameAssemble::InitTargets() {
    for (const Ref<Object>& target : targets) SetActiveChilds(*target, false);
}

void GameAssemble::InitItems() {
    if (!require(itemsCells, "itemsCells")) return;
    if (targets.size() != itemsCells.size()) return reportMissing("a target for each cell");
    for (const Ref<Object>& cell : itemsCells) {
        const Ref<TouchObject> part = cell->getBelow<TouchObject>();
        if (!require(part, "TouchObject of " + cell->name)) return;
        addItem(*part);
    }
}

void GameAssemble::SetActiveChilds(Object& objParent, bool isActive, float dt) {
    const Ref<Object> picture = objParent.child(0);
    if (!picture) return;
    picture->setActive(isActive);
    if (dt <= 0) return;
    SetAlpha(picture, isActive ? 0 : 1);
    Tween::fadeTo(*picture, isActive ? 1 : 0, dt);
}

// Playing

void GameAssemble::StartGame() {
    Game::StartGame();
    setItems(true);
}

void GameAssemble::aimCopy(ObjectScalePosition& growth) {
    growth.startFromCurrentPos = true;
    growth.scaleTo = targets[currDragIndex]->scale();
    growth.posTo = targets[currDragIndex]->position();
}

void GameAssemble::onDrop() {
    isCopyAt(*targets[currDragIndex]) ? onReleaseCorrect(currDragIndex) : onReleaseWrong();
}

void GameAssemble::onReleaseCorrect(int index) {
    Log::debug("CORRECT");
    useUpCopy();
    SetActiveChilds(*targets[index], true, FADE_TIME);
    items[index]->SetAlpha(0);
    const float delay = praise();
    ++currCount;
    if (progress) progress->SetCount(currCount);
    currCount < std::ssize(targets) ? setItems(true) : GameComplete(delay);
    if (index < std::ssize(targetsAudios)) playAudio(targetsAudios[index]);
    SendMessage(onOkMessage);
}

void GameAssemble::onReleaseWrong() {
    if (!started) return;
    setItems(survivesMistake(refuse()));
    playAudio(failAudios);
    SendMessage(onNoMessage);
}

void GameAssemble::onGoBackComplete(int id) {
    Log::debug("go back complete: currDragIndex={}", currDragIndex);
    TrayGame::onGoBackComplete(id);
}

// Finishing

void GameAssemble::GameComplete(float delay) {
    SendMessage(onCompleteMessage);
    if (!buttonOk) return GameWin(delay);
    buttonOk->object().setActive(true);
    buttonOk->SetAlpha(0);
    Tween::fadeTo(buttonOk->object(), 1, delay);
    for (const Ref<TouchObject>& part : items) Tween::fadeTo(part->object(), 0, delay);
}

void GameAssemble::OnButtonOk() {
    enableCollider(buttonOk->object(), false);
    Tween::fadeTo(buttonOk->object(), 0, FADE_TIME);
    GameWin(FADE_TIME);
}

void GameAssemble::GameWin(float delay) {
    after(delay, [this] { winByMistakes(); });
}
