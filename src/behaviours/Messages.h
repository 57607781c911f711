#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/Contact.h"
#include "sprites/TouchObject.h"

// Components that make, count, time and answer messages, so that a scene can be scripted without code.

/// Sends a message when all of a set have arrived, in any order.
class ObjectMessageCollector final : public ObjBase {
public:
    std::string onCompleteMessage;
    /// One that is listed twice has to arrive twice.
    std::vector<std::string> messagesToCollect;
    bool resetOnFinish = false;

    /// Called after the message is sent.
    std::function<void()> onCompleteAction;

    void describe(Fields& fields) override;

    /// Waits for the whole set again.
    void Reset() { messages = messagesToCollect; }
    /// Removes the last entry that equals `text`, if there is one.
    static void RemoveString(std::vector<std::string>& list, std::string_view text);

private:
    void onStart() override { Reset(); }
    void CatchMessage(std::string_view message) override;

    std::vector<std::string> messages;  ///< those still missing
};

/// Repeats a message, with random pauses. Every tap and every start message switches it on or off.
class ObjectMessageGenerator final : public TouchObject {
public:
    std::string messageToStart;
    bool startOnAwake = false;
    std::string messageToThrow;
    float minDelay = 1;
    float maxDelay = 2;

    void describe(Fields& fields) override;

    void activate();

private:
    void onCreate() override;
    void onTapAction() override { activate(); }
    void CatchMessage(std::string_view message) override;
    void Update_This() override;

    void beginPause();

    bool isPlaying = false;
    double lastTime = 0;
    float randomDelta = 0;
};

/// Tells when some objects all come to stand exactly at their places, and when they no longer do.
class ObjectMessageOnPosition final : public ObjBase {
public:
    /// Looked up at the start step, among all active objects.
    std::vector<std::string> objNames;
    /// A local position for each.
    std::vector<Vec3> positions;
    std::string onEnterMessage;
    std::string onExitMessage;

    void describe(Fields& fields) override;

private:
    void onStart() override;
    void onFrame() override;

    bool allPlaced() const;

    std::vector<Ref<Object>> objs;
    bool enterComplete = false;
};

/// Sends a list of messages by a timetable, at most one in a frame.
class ObjectMessageOnTimeGenerator final : public ObjBase {
public:
    /// Ignored while the list runs.
    std::string messageToStart;
    std::vector<std::string> messageList;
    /// For each message, the seconds from the start.
    std::vector<float> timeList;
    std::string onStopMessage;

    void describe(Fields& fields) override;

    /// Starts from the first message, also while the list runs.
    void Go();

private:
    void CatchMessage(std::string_view message) override;
    void onFrame() override;

    double startTime = -1;  ///< negative while it is stopped
    size_t currN = 0;
};

/// Sends another tap message on each tap. The tap after the last makes the object deaf.
class ObjectMessageSender final : public TouchObject {
public:
    std::vector<std::string> onTapMessageSet;

    void describe(Fields& fields) override;

private:
    void onCreate() override;
    void onTapAction() override;

    size_t count = 0;
};

/// Sends the messages of a list, beginning with the first, and then goes on by itself, with random pauses.
class ObjectMessageSetGenerator final : public TouchObject {
public:
    std::vector<std::string> messagesToThrow;
    bool randomize = false;
    bool throwOnTap = false;
    /// Heeded only before the first message.
    std::string messageToStart;
    bool startOnAwake = false;
    /// With either at 0 or less, it doesn't go on by itself.
    float minDT = 1;
    float maxDT = 2;

    void describe(Fields& fields) override;

    /// Sends the next message.
    void ThrowMessage();
    /// Draws the pause before the next message anew.
    void generateDT();

private:
    void onStart() override;
    void onTapAction() override;
    void CatchMessage(std::string_view message) override;
    void Update_This() override;

    int currN = 0;
    double lastThrowTime = -1;
    float DT = -1;
};

/// Sends a message when something bumps into its object.
class ObjectOnCollideMessage final : public ObjBase, public ContactListener {
public:
    std::string onCollisionMessage;
    /// The objects that don't count. While this is empty, none counts.
    std::vector<std::string> ignoredNames;

    void describe(Fields& fields) override;

private:
    void onCollisionEnter(const Contact& contact) override;
};

/// Shows one of several templates in place of its object's first child. A message chooses one for a while,
/// and then the resting one comes back.
class ObjectStates final : public ObjBase {
public:
    std::string baseStateName;
    std::vector<std::string> stateNames;
    /// For each of `stateNames`, the message that chooses it.
    std::vector<std::string> stateSwitchMessages;
    float stateDuration = 1;

    void describe(Fields& fields) override;

    /// Shows that template afresh; nothing when it is missing.
    void updateState(std::string_view name);
    /// A new child from that template; empty when it is missing.
    Ref<Object> getState(std::string_view name);
    static void deleteState(Ref<Object> obj) { Delete(obj); }

private:
    void onStart() override;
    void CatchMessage(std::string_view message) override;
    void onFrame() override;

    Ref<Object> state;
    std::string currentStateName;
    float dTime = 0;
};
