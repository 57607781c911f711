// The sound output on SDL_mixer.

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <future>
#include <map>
#include <mutex>
#include <optional>

#include "platform/Engine.h"
#include "platform/audio/SoundOutput.h"
#include "platform/base/Log.h"
#include "platform/content/Content.h"

namespace {

constexpr int CHANNEL_COUNT = 32;
constexpr int BUFFER_SAMPLES = 512;
/// Short effects are decoded within this time, and so are heard in the frame that plays them.
constexpr std::chrono::microseconds DECODING_PATIENCE{500};

/// A clip's samples. They are decoded on a thread, and not by SDL_mixer, which would hold its lock meanwhile.
class DecodedClip {
public:
    explicit DecodedClip(const AudioClip& clip)
        : decoding(std::async(std::launch::async, &AudioClip::decode, clip)) {
        decoding.wait_for(DECODING_PATIENCE);
    }

    bool ready() {
        if (decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            samples = decoding.get();
            const auto size = static_cast<Uint32>(std::span(samples).size_bytes());
            if (size > 0) wrapped.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()), size));
        }
        return !decoding.valid();
    }

    /// Null until the clip is ready, and when it has no samples.
    Mix_Chunk* chunk() { return ready() ? wrapped.get() : nullptr; }

private:
    std::future<Samples> decoding;
    Samples samples;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> wrapped{nullptr, Mix_FreeChunk};
};

class Mixer final : public SoundOutput, public Tracked {
public:
    Mixer() {
        Mix_AllocateChannels(CHANNEL_COUNT);
        Mix_HookMusic(&Mixer::feedStream, this);
        content().onUnloadUnused.subscribe(*this, [this] { dropSilentClips(); });
        engine().onBackground.subscribe(*this, [this](bool hidden) {
            inBackground = hidden;
            applyPauses();
        });
    }

    ~Mixer() override {
        Mix_HookMusic(nullptr, nullptr);
        clips.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void follow(std::span<const Sound> sounds) override {
        for (int channel = 0; channel < CHANNEL_COUNT; ++channel) {
            Sound& held = channels[channel];
            if (held.id == 0) continue;
            if (const auto same = std::ranges::find(sounds, held.id, &Sound::id); same != sounds.end()) {
                setVolume(channel, same->volume);
                continue;
            }
            // The device is a little behind the frame clock: what wasn't cut short may ring out.
            if (now() < held.end) Mix_HaltChannel(channel);
            held = {};
        }
        for (const Sound& sound : sounds) {
            if (std::ranges::count(channels, sound.id, &Sound::id) == 0) start(sound);
        }
    }

    void pauseClips(bool paused) override {
        clipsPaused = paused;
        applyPauses();
    }

    void stream(const void* owner, std::span<const int16_t> samples) override {
        const std::scoped_lock lock(streamMutex);
        Samples& track = streams[owner];
        track.insert(track.end(), samples.begin(), samples.end());
    }

    void clearStream(const void* owner) override {
        const std::scoped_lock lock(streamMutex);
        streams.erase(owner);
    }

private:
    static void setVolume(int channel, float volume) {
        Mix_Volume(channel, roundToInt(volume * MIX_MAX_VOLUME));
    }

    /// Runs on the device's thread, and is given silence to fill.
    static void feedStream(void* self, Uint8* out, int size) {
        Mixer& mixer = *static_cast<Mixer*>(self);
        const std::scoped_lock lock(mixer.streamMutex);
        if (mixer.inBackground) return;
        const std::span mixed(reinterpret_cast<int16_t*>(out), size / sizeof(int16_t));
        for (auto& [owner, track] : mixer.streams) {
            const size_t count = std::min(mixed.size(), track.size());
            for (size_t at = 0; at < count; ++at) {
                mixed[at] = static_cast<int16_t>(std::clamp(mixed[at] + track[at], INT16_MIN, INT16_MAX));
            }
            track.erase(track.begin(), track.begin() + static_cast<ptrdiff_t>(count));
        }
    }

    /// A sound that has no samples or no channel yet is tried again in the next frame.
    void start(const Sound& sound) {
        Mix_Chunk* chunk = clips.try_emplace(sound.clip, *sound.clip).first->second.chunk();
        for (int channel = 0; chunk && channel < CHANNEL_COUNT; ++channel) {
            if (channels[channel].id != 0 || Mix_Playing(channel)) continue;
            channels[channel] = sound;
            setVolume(channel, sound.volume);
            Mix_PlayChannel(channel, chunk, sound.loops() ? -1 : 0);
            return;
        }
    }

    void applyPauses() const { (clipsPaused || inBackground ? Mix_Pause : Mix_Resume)(-1); }

    void dropSilentClips() {
        for (auto each = clips.begin(); each != clips.end();) {
            const bool silent = each->second.ready() && !isHeard(each->second.chunk());
            each = silent ? clips.erase(each) : std::next(each);
        }
    }

    static bool isHeard(const Mix_Chunk* chunk) {
        for (int channel = 0; channel < CHANNEL_COUNT; ++channel) {
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
        }
        return false;
    }

    std::array<Sound, CHANNEL_COUNT> channels;  ///< id 0 where the engine has no sound
    std::map<const AudioClip*, DecodedClip> clips;
    bool clipsPaused = false;
    std::atomic<bool> inBackground = false;

    std::mutex streamMutex;
    std::map<const void*, Samples> streams;
};

/// Discards standard error for as long as it lives.
class Hush {
public:
    Hush() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    ~Hush() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    const int original = dup(STDERR_FILENO);
};

}  // namespace

std::unique_ptr<SoundOutput> openSoundDevice() {
    // On a machine without a sound card, the system's library prints a screenful of its own.
    std::optional<Hush> hush(std::in_place);
    const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // With no change of format allowed, SDL converts for the device and clips stay as small as they are
    // baked.
    if (initialised && Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 1, BUFFER_SAMPLES, nullptr, 0) == 0) {
        return std::make_unique<Mixer>();
    }
    hush.reset();
    Log::warning("no sound device, so the game is silent: {}", SDL_GetError());
    if (initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}
