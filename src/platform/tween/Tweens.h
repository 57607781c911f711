#pragma once

#include <unordered_map>
#include <vector>

#include "platform/base/Entries.h"
#include "platform/tween/Tween.h"

/// All tweens that are under way. Game code starts and steers them through `Tween`.
class Tweens {
public:
    Tweens() = default;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    /// The object of each tween, paused ones included, oldest first.
    std::vector<Ref<Object>> objects() const;
    /// The engine's frame calls this. Tweens that end in one frame complete in the order in which they began.
    void step();

private:
    friend class Tween;

    enum class Kind { Move, Scale, Turn, Fade, Volume };

    /// Shows the value at that share of the way. The share of an endless tween grows past 1.
    using Show = std::function<void(Object&, float share)>;

    struct Entry {
        uint64_t id;
        Ref<Object> object;  ///< empty once the tween has ended
        int objectId;
        Kind kind;
        float duration;
        Show show;
        double lastStep;
        double elapsed = 0;
        Ease ease = Ease::ExponentialOut;
        bool endless = false;
        bool paused = false;
        Ref<const Tracked> owner;
        std::function<void()> completion;

        bool live() const { return bool(object); }
    };

    Tween start(Object& object, Kind kind, float seconds, Show show);
    Entry* find(const Tween& tween);
    void forEach(Object& object, Object::Reach reach, const std::function<void(Entry&)>& visit);
    static void advance(Entry& entry);

    using ByObject = std::unordered_multimap<int, uint64_t>;

    /// Takes a tween that leaves out of `byObject`.
    struct Unindex {
        ByObject& byObject;
        void operator()(const Entry& ended) const;
    };

    ByObject byObject;  ///< the ids of the tweens of each object, by the object's id
    Entries<Entry, Unindex> entries{Unindex{byObject}};
};

Tweens& tweens();
