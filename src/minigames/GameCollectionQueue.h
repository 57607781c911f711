#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "scenes/Game.h"

class ObjectInfo;
class ObjectText;
class ProgressBar;

/// Things lie about, and are asked for one after another, by text and voice. One of the kind that is asked
/// for is put away by dropping it at any free target. Rated by time.
class GameCollectionQueue final : public Game {
public:
    using Queue = std::vector<Ref<ObjectInfo>>;

    /// Its children are the things. The `ObjectInfo` of each gives its kind and its request.
    std::string itemsContainerName = "ITEMS";
    /// Its children show the things put away, and are named like them.
    std::string targetsContainerName = "TARGETS";
    std::string textInformerName = "INFORMER";
    /// Without it, the requests come in the order of the things.
    bool random = true;
    float targetRadius = 100;
    std::string onOkMessage;
    std::string onWrongMessage;
    std::vector<Asset<AudioClip>> onOkAudios;
    std::vector<Asset<AudioClip>> onWrongAudios;

    void describe(Fields& fields) override;

    /// Brings the first request of each kind before the repeats, and shuffles those a little.
    static Queue mixQueue(Queue queue);

private:
    void StartGame() override;
    void Init() override;
    void onPauseStart() override;
    void onPauseEnd() override;
    void Update_This() override;
    void CatchMessage_This(std::string_view message) override;

    std::vector<Ref<Object>> getChilds(std::string_view parentName, bool sortByY);
    void addItem(Object& item);
    /// Whether an entry from `nFrom` to `nTo`, both included, is of the kind of `item`.
    static bool hasIn(const Queue& list, const ObjectInfo& item, int nFrom, int nTo);

    void outQueue(int n);
    void inform(std::string_view text);

    void enableItems();
    void onTap();
    void onRelease(int id);
    void putAway(Object& item, int targetIndex);
    void checkFinish();

    /// A free target within reach of that point.
    Ref<Object> getTarget(Vec2 position) const;
    /// -1 when no free target has that name.
    int getTargetIndex(std::string_view objName) const;
    Ref<Object> getItem(int id) const { return findObjectById(items, id); }

    std::vector<Ref<Object>> items;
    /// The free ones, from the bottom up.
    std::vector<Ref<Object>> targets;
    Queue queue;
    Ref<ObjectText> txtInformer;
    Ref<ProgressBar> progressBar;
    /// The requests served.
    int count = 0;
    // The request that waits for the last sound to end.
    std::optional<std::string> queueStr;
    Asset<AudioClip> queueAudio;
};
