/*
 * Runs a list of requests that the player answers by dragging things to targets. Things and
 * requests are gathered together, but only the requests are shuffled, and count is the index of
 * the current one. outQueue stores a request, and Update_This gives it out when no sound is
 * playing, so it follows the praise for the last answer. A tap leaves only the touched thing
 * active for dragging, and the release turns the others on again and judges the drop. The last
 * right drop ends the game.
 */
#include "minigames/GameCollectionQueue.h"

#include <algorithm>

#include "behaviours/Drags.h"
#include "behaviours/Localized.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "sprites/ObjectText.h"
#include "sprites/ProgressBar.h"

void GameCollectionQueue::describe(Fields& fields) {
    Game::describe(fields);
    fields.add("itemsContainerName", itemsContainerName);
    fields.add("targetsContainerName", targetsContainerName);
    fields.add("textInformerName", textInformerName);
    fields.add("random", random);
    fields.add("targetRadius", targetRadius);
    fields.add("onOkMessage", onOkMessage);
    fields.add("onWrongMessage", onWrongMessage);
    fields.add("onOkAudios", onOkAudios);
    fields.add("onWrongAudios", onWrongAudios);
}

// Setting up

void GameCollectionQueue::Init() {
    if (const Ref<Object> informer = findWithNameDeep(textInformerName))
        txtInformer = informer->get<ObjectText>();
    for (const Ref<Object>& item : getChilds(itemsContainerName, false)) addItem(*item);
    targets = getChilds(targetsContainerName, true);
    // A target is hidden until its thing has been put away, but its position and name are in use
    // from the start.
    for (const Ref<Object>& target : targets) target->setActive(false);
    progressBar = requireComponent<ProgressBar>("PROGRESS");
    if (progressBar) progressBar->Init(std::ssize(items), 0);
    if (random) queue = mixQueue(queue);
}

std::vector<Ref<Object>> GameCollectionQueue::getChilds(std::string_view parentName, bool sortByY) {
    std::vector<Ref<Object>> children = GetChilds(requireObject(parentName));
    if (sortByY) std::ranges::stable_sort(children, {}, [](const auto& child) { return child->xy().y; });
    return children;
}

void GameCollectionQueue::addItem(Object& item) {
    const Ref<ObjectInfo> info = item.get<ObjectInfo>();
    // A thing without a kind is left out of both lists, so each request has a thing that can
    // answer it.
    if (!require(info, "ObjectInfo of " + item.name)) return;
    ensureCollider(item);
    // Nothing can be dragged before StartGame or the start message turns the colliders on.
    enableCollider(item, false);
    ObjectDrag& drag = item.getOrAdd<ObjectDrag>();
    drag.onTapActionExtern = [this] { onTap(); };
    drag.onReleaseAction = [this](int id) { onRelease(id); };
    items.push_back(item);
    queue.push_back(info);
}

GameCollectionQueue::Queue GameCollectionQueue::mixQueue(Queue queue) {
    const int n = std::ssize(queue);
    const auto isRepeat = [&](int i) { return hasIn(queue, *queue[i], 0, i - 1); };
    // Each repeat is swapped with the next kind not seen so far, or with a random later entry when
    // no new kind is left. A A B B C becomes A B A B C, then A B C B A, and the last swap gives A
    // B C A B. The last entry has nothing behind it to swap with.
    for (int i = 1; i < n - 1; ++i) {
        if (!isRepeat(i)) continue;
        int j = i + 1;
        while (j < n && isRepeat(j)) ++j;
        std::swap(queue[i], queue[j < n ? j : dice().below(i + 1, n)]);
    }
    return queue;
}

bool GameCollectionQueue::hasIn(const Queue& list, const ObjectInfo& item, int nFrom, int nTo) {
    for (int i = std::max(nFrom, 0); i <= nTo && i < std::ssize(list); ++i) {
        if (list[i]->type == item.type) return true;
    }
    return false;
}

// The requests

void GameCollectionQueue::StartGame() {
    Game::StartGame();
    outQueue(count);
    enableItems();
}

void GameCollectionQueue::CatchMessage_This(std::string_view message) {
    if (message == messageToStart) enableItems();
}

void GameCollectionQueue::outQueue(int n) {
    if (!txtInformer) return;
    if (n >= std::ssize(queue)) return inform("");
    queueStr = queue[n]->getText();
    queueAudio = queue[n]->getAudio();
    // The dots stand in until Update_This shows the text. A request not yet given out is simply
    // replaced.
    inform("...");
}

void GameCollectionQueue::Update_This() {
    if (finished || !queueStr || GetAudioSource().isPlaying()) return;
    // Taking the text out of queueStr makes sure that a request is given out once. It is set only
    // when txtInformer exists, which inform relies on.
    inform(*std::exchange(queueStr, std::nullopt));
    playAudio(std::exchange(queueAudio, {}));
}

void GameCollectionQueue::inform(std::string_view text) {
    txtInformer->setTextAll(text);
    txtInformer->redraw();
}

// Putting things away

void GameCollectionQueue::enableItems() {
    for (const Ref<Object>& item : items) enableCollider(*item, true);
}

void GameCollectionQueue::onTap() {
    for (const Ref<Object>& item : items) {
        if (TouchObject::isTouchID(item->id())) {
            item->setPosition({item->xy(), 0});
        } else {
            // With the other colliders off, a second thing cannot be picked up during the drag.
            // onRelease turns them on again.
            enableCollider(*item, false);
        }
    }
}

void GameCollectionQueue::onRelease(int id) {
    if (finished) return;
    enableItems();
    const Ref<Object> item = getItem(id);
    if (!item) return;

    // A right drop needs a free target with the thing's name, a free target within reach, and the
    // kind asked for. The two targets may differ: the one in reach accepts the drop, and the one
    // with the name is shown. The index count is valid here, as finished is set once it reaches
    // the end.
    const int targetIndex = getTargetIndex(item->name);
    const bool right =
        targetIndex >= 0 && getTarget(item->xy()) && item->get<ObjectInfo>()->type == queue[count]->type;
    if (right) putAway(*item, targetIndex);
    // The last right drop has finished the game inside putAway, and its finish message replaces
    // the usual answer.
    if (finished) return;
    playAudio(right ? onOkAudios : onWrongAudios);
    SendMessage(right ? onOkMessage : onWrongMessage);
}

void GameCollectionQueue::putAway(Object& item, int targetIndex) {
    item.setActive(false);
    targets[targetIndex]->setActive(true);
    // Removing the target takes it out of reach and name searches, and shifts the indices behind
    // it.
    targets.erase(targets.begin() + targetIndex);
    ++count;
    if (progressBar) progressBar->SetCount(count);
    outQueue(count);
    checkFinish();
}

void GameCollectionQueue::checkFinish() {
    if (finished || count < std::ssize(queue)) return;
    finished = true;
    SendMessage(onFinishMessage);
    started = false;
    GameWin();
}

Ref<Object> GameCollectionQueue::getTarget(Vec2 position) const {
    const auto found = std::ranges::find_if(
        targets, [&](const auto& target) { return distance(target->xy(), position) <= targetRadius; });
    return found == targets.end() ? nullptr : *found;
}

int GameCollectionQueue::getTargetIndex(std::string_view objName) const {
    const auto found = std::ranges::find_if(targets, [&](const auto& each) { return each->name == objName; });
    return found == targets.end() ? -1 : static_cast<int>(found - targets.begin());
}

// Pausing

void GameCollectionQueue::onPauseStart() {
    Log::debug("{} paused", object().name);
    freeze();
}

void GameCollectionQueue::onPauseEnd() {
    Log::debug("{} unpaused", object().name);
    unfreeze();
}
