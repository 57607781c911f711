#include "behaviours/Messages.h"

#include <algorithm>

#include "behaviours/PlaceTemplate.h"
#include "platform/base/Callback.h"
#include "platform/scene/Scene.h"

namespace {

/// -1 when the list doesn't hold the text.
std::ptrdiff_t lastIndexOf(const std::vector<std::string>& list, std::string_view text) {
    return list.rend() - std::find(list.rbegin(), list.rend(), text) - 1;
}

}  // namespace

void ObjectMessageCollector::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("onCompleteMessage", onCompleteMessage);
    fields.add("messagesToCollect", messagesToCollect);
    fields.add("resetOnFinish", resetOnFinish);
    fields.operation("Reset", [this] { Reset(); });
}

void ObjectMessageCollector::RemoveString(std::vector<std::string>& list, std::string_view text) {
    if (const auto index = lastIndexOf(list, text); index >= 0) list.erase(list.begin() + index);
}

void ObjectMessageCollector::CatchMessage(std::string_view message) {
    if (messages.empty()) return;
    RemoveString(messages, message);
    if (!messages.empty()) return;
    SendMessage(onCompleteMessage);
    if (alive()) callIfSet(onCompleteAction);
    if (resetOnFinish) Reset();
}

void ObjectMessageGenerator::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("messageToStart", messageToStart);
    fields.add("startOnAwake", startOnAwake);
    fields.add("messageToThrow", messageToThrow);
    fields.add("minDelay", minDelay);
    fields.add("maxDelay", maxDelay);
    fields.operation("activate", [this] { activate(); });
}

void ObjectMessageGenerator::onCreate() {
    TouchObject::onCreate();
    if (startOnAwake) activate();
}

void ObjectMessageGenerator::CatchMessage(std::string_view message) {
    if (message == messageToStart) activate();
}

void ObjectMessageGenerator::activate() {
    isPlaying = !isPlaying;
    if (isPlaying) beginPause();
}

void ObjectMessageGenerator::beginPause() {
    lastTime = now();
    randomDelta = dice().between(minDelay, maxDelay);
}

void ObjectMessageGenerator::Update_This() {
    if (!isPlaying || since(lastTime) < randomDelta) return;
    SendMessage(messageToThrow);
    beginPause();
}

void ObjectMessageOnPosition::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("objNames", objNames);
    fields.add("positions", positions);
    fields.add("onEnterMessage", onEnterMessage);
    fields.add("onExitMessage", onExitMessage);
}

void ObjectMessageOnPosition::onStart() {
    if (positions.size() < objNames.size()) reportMissing("positions");
    for (const std::string& name : objNames) require(objs.emplace_back(scene().find(name)), name);
}

bool ObjectMessageOnPosition::allPlaced() const {
    if (positions.size() < objs.size()) return false;
    const auto standsAt = [](const Ref<Object>& obj, Vec3 place) {
        return obj && obj->localPosition() == place;
    };
    return std::equal(objs.begin(), objs.end(), positions.begin(), standsAt);
}

void ObjectMessageOnPosition::onFrame() {
    if (allPlaced() == enterComplete) return;
    enterComplete = !enterComplete;
    SendMessage(enterComplete ? onEnterMessage : onExitMessage);
}

void ObjectMessageOnTimeGenerator::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("messageToStart", messageToStart);
    fields.add("messageList", messageList);
    fields.add("timeList", timeList);
    fields.add("onStopMessage", onStopMessage);
    fields.operation("Go", [this] { Go(); });
}

void ObjectMessageOnTimeGenerator::CatchMessage(std::string_view message) {
    if (message == messageToStart && startTime < 0) Go();
}

void ObjectMessageOnTimeGenerator::Go() {
    if (timeList.size() < messageList.size()) return reportMissing("timeList");
    startTime = now();
    currN = 0;
}

void ObjectMessageOnTimeGenerator::onFrame() {
    if (startTime < 0) return;
    if (currN < messageList.size() && since(startTime) >= timeList.at(currN)) {
        Log::debug("{}", currN);
        SendMessage(messageList[currN++]);
    }
    if (!alive() || currN < messageList.size()) return;
    startTime = -1;
    currN = 0;
    SendMessage(onStopMessage);
}

void ObjectMessageSender::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("onTapMessageSet", onTapMessageSet);
}

void ObjectMessageSender::onCreate() {
    TouchObject::onCreate();
    if (!onTapMessageSet.empty()) onTapMessage = onTapMessageSet.front();
}

void ObjectMessageSender::onTapAction() {
    if (count < onTapMessageSet.size()) {
        onTapMessage = onTapMessageSet[count];
    } else {
        onTapMessage.clear();
        enableCollider(object(), false);
    }
    ++count;
}

void ObjectMessageSetGenerator::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("messagesToThrow", messagesToThrow);
    fields.add("randomize", randomize);
    fields.add("throwOnTap", throwOnTap);
    fields.add("messageToStart", messageToStart);
    fields.add("startOnAwake", startOnAwake);
    fields.add("minDT", minDT);
    fields.add("maxDT", maxDT);
    fields.operation("ThrowMessage", [this] { ThrowMessage(); });
}

void ObjectMessageSetGenerator::onStart() {
    generateDT();
    if (startOnAwake) ThrowMessage();
}

void ObjectMessageSetGenerator::onTapAction() {
    if (throwOnTap) ThrowMessage();
}

void ObjectMessageSetGenerator::CatchMessage(std::string_view message) {
    if (message == messageToStart && lastThrowTime < 0) ThrowMessage();
}

void ObjectMessageSetGenerator::Update_This() {
    if (lastThrowTime >= 0 && DT > 0 && since(lastThrowTime) > DT) ThrowMessage();
}

void ObjectMessageSetGenerator::generateDT() {
    DT = minDT > 0 && maxDT > 0 ? dice().between(minDT, maxDT) : -1;
}

void ObjectMessageSetGenerator::ThrowMessage() {
    if (messagesToThrow.empty()) return;
    const std::string& message = messagesToThrow.at(currN);
    const int count = static_cast<int>(messagesToThrow.size());
    currN = randomize ? dice().below(0, count) : (currN + 1) % count;
    lastThrowTime = now();
    generateDT();
    // Sent last, so that a start message among the answers finds the generator started.
    SendMessage(message);
}

void ObjectOnCollideMessage::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("onCollisionMessage", onCollisionMessage);
    fields.add("ignoredNames", ignoredNames);
}

void ObjectOnCollideMessage::onCollisionEnter(const Contact& contact) {
    const std::string& name = contact.other.object().name;
    if (onCollisionMessage.empty() || ignoredNames.empty() || lastIndexOf(ignoredNames, name) >= 0) return;
    Log::debug("{}", name);
    SendMessage(onCollisionMessage);
}

void ObjectStates::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("baseStateName", baseStateName);
    fields.add("stateNames", stateNames);
    fields.add("stateSwitchMessages", stateSwitchMessages);
    fields.add("stateDuration", stateDuration);
    fields.operation<std::string>("updateState", [this](const std::string& name) { updateState(name); });
}

void ObjectStates::onStart() {
    deleteState(object().child(0));
    updateState(baseStateName);
}

void ObjectStates::CatchMessage(std::string_view message) {
    const auto index = lastIndexOf(stateSwitchMessages, message);
    if (index >= std::ssize(stateNames)) return reportMissing("stateNames");
    if (index >= 0) updateState(stateNames[index]);
}

void ObjectStates::onFrame() {
    dTime += dt();
    if (currentStateName != baseStateName && dTime >= stateDuration) updateState(baseStateName);
}

void ObjectStates::updateState(std::string_view name) {
    deleteState(state);
    currentStateName = name;
    dTime = 0;
    state = getState(name);
}

Ref<Object> ObjectStates::getState(std::string_view name) {
    return placeTemplate(name, object());
}
