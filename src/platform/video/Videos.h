#pragma once

#include <functional>
#include <optional>

#include "platform/base/Entries.h"
#include "platform/video/Playback.h"

class DrawList;

/// Plays videos full screen, and waits for all videos under way.
class Videos {
public:
    Videos();
    /// Gives the decoding threads a moment to end, so that none is at work while the program ends.
    ~Videos();

    /// From the next frame on the video fills the screen, on white, while the game's frames, frame clock and
    /// sounds stand and input is dropped. Then `onEnd` is called, unless `owner` is gone, and the game goes
    /// on. A video that can't be had ends as soon as that is known.
    void playFullScreen(const Tracked& owner, VideoSource source, std::function<void()> onEnd = {});

    /// Whether the screen shows a video, or white while one is fetched, in place of the game.
    bool coversScreen() const { return covering; }

    /// For a simulated clock: blocks until every video has been fetched, and decoded up to the next frame.
    void wait();

    /// The engine's frame calls this first. True when the frame is the video's, and not the game's.
    bool stepFullScreen(double seconds);

private:
    struct Showing {
        uint64_t id = 0;
        Ref<const Tracked> owner;  ///< a video plays to its end without its owner, but then calls nothing
        VideoSource source;
        std::function<void()> onEnd;
        bool over = false;

        bool live() const { return !over; }
    };

    void cover(bool covered);
    void paint(DrawList& list) const;
    void show(Showing& showing, double seconds);

    Entries<Showing> showings;  ///< the first is on the screen
    std::shared_ptr<Texture> picture;
    std::optional<Playback> fullScreen;
    bool covering = false;
};

Videos& videos();
