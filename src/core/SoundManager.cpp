/*
 * Plays one clip at a time on a single audio source, and fades it out before the next. Unless
 * muted, `startSound` leaves its wish in `newClip` and `endSound`, as `stopSound` does, and
 * `onFrame` carries it out: it lowers the volume, clears the source, and in a later frame starts
 * the waiting clip and sends the start message. The manager and `muteSounds` sit in the engine's
 * state, where static calls reach them.
 */
#include "core/SoundManager.h"

#include <algorithm>
#include <utility>

#include "core/Resident.h"
#include "platform/audio/AudioSource.h"

namespace {

struct Music {
    Ref<SoundManager> manager;
    bool muteSounds = false;
};

}  // namespace

void SoundManager::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("fadeSpeed", fadeSpeed);
    fields.add("maxVolume", maxVolume);
}

void SoundManager::init() {
    initROOT();
    if (MANAGER()) return;
    Object& player = Object::create("SOUND MANAGER", Root());
    player.add<Resident>();
    MANAGER() = player.add<SoundManager>();
}

Ref<SoundManager>& SoundManager::MANAGER() {
    return engine().state<Music>().manager;
}

bool& SoundManager::muteSounds() {
    return engine().state<Music>().muteSounds;
}

void SoundManager::startSound(Asset<AudioClip> clip) {
    AudioSource& source = GetAudioSource();
    if (muteManager) {
        source.setClip(clip);
        stopedClip = clip;
        return;
    }
    stopedClip = nullptr;
    // A null clip asks for silence: what plays is faded out.
    endSound = !clip;
    if (!clip) return;
    // A clip of the same name plays on, even out of a fade: with `endSound` cleared, `onFrame`
    // raises the volume again. A clip already waiting rules this out.
    const bool goesOn = !newClip && source.clip() && source.clip()->name == clip->name;
    if (!goesOn) newClip = clip;
}

void SoundManager::startSound(Asset<AudioClip> clip, std::string onStartMessage) {
    this->onStartMessage = std::move(onStartMessage);
    startSound(std::move(clip));
}

void SoundManager::startSound() {
    startSound(stopedClip);
    stopedClip = nullptr;
}

void SoundManager::stopSound() {
    newClip = nullptr;
    endSound = true;
    muteSounds() = false;
}

void SoundManager::makeRoomForVoice(bool speaking) {
    constexpr float UNDER_VOICE = 0.3f;
    if (MANAGER()) MANAGER()->setVolume(speaking ? UNDER_VOICE : 1);
}

void SoundManager::setVolume(float volume) {
    maxVolume = volume;
    GetAudioSource().setVolume(volume);
}

void SoundManager::Mute() {
    // Taken before `stopSound` clears `newClip`; a waiting clip goes before the one that is fading
    // out.
    stopedClip = newClip ? newClip : GetAudioSource().clip();
    muteManager = true;
    stopSound();
}

void SoundManager::Unmute() {
    // Cleared first, or `startSound` would take its muted branch and leave the clip unplayed.
    muteManager = false;
    startSound(stopedClip);
}

void SoundManager::onCreate() {
    GetAudioSource().loop = true;
}

void SoundManager::onFrame() {
    AudioSource& source = GetAudioSource();
    if (newClip || endSound) {
        source.clip() ? fadeOut() : startWaitingClip();
    } else if (source.clip() && source.volume() < maxVolume) {
        source.setVolume(std::min(source.volume() + fadeSpeed * dt(), maxVolume));
    }
    // Meant for a clip that stops by itself; a completed fade-out has already cleared the clip, so
    // it sends no "DICTOR-OFF".
    if (source.clip() && !source.isPlaying()) {
        source.setClip(nullptr);
        muteSounds() = false;
        SendMessage("DICTOR-OFF");
    }
}

void SoundManager::fadeOut() {
    AudioSource& source = GetAudioSource();
    // `fadeSpeed` is volume per second: at 0.5, a volume of 1 takes two seconds to reach 0.
    source.setVolume(source.volume() - fadeSpeed * dt());
    if (source.volume() <= 0) source.setClip(nullptr);
}

void SoundManager::startWaitingClip() {
    if (newClip) {
        AudioSource& source = GetAudioSource();
        source.setClip(std::exchange(newClip, nullptr));
        source.play();
        // A fade-out leaves the volume at the bottom, so it is set anew; the clip starts at full
        // level without a fade-in.
        source.setVolume(maxVolume);
        muteSounds() = true;
    }
    // The exchange empties the message, so that it goes out once; after a null clip it goes out
    // when silence is reached.
    SendMessage(std::exchange(onStartMessage, {}));
}
