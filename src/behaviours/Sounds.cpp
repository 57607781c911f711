/*
 * Plays randomly drawn clips and checks in each update whether the sound has ended. Silence makes
 * a looping player wait for a random pause and start the next clip, and makes any other send its
 * finish message. The stoped flag suspends that check, and nextPlayTime is below 0 as long as no
 * pause has been drawn.
 */
#include "behaviours/Sounds.h"

#include "platform/audio/AudioSource.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float FADE_SECONDS = 1;

}  // namespace

void ObjectSoundPlayer::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("onFinishMessage", onFinishMessage);
    fields.add("audioActions", audioActions);
    fields.add("startOnAwake", startOnAwake);
    fields.add("messageToStart", messageToStart);
    fields.add("messageToStop", messageToStop);
    fields.add("loop", loop);
    fields.add("pauseMin", pauseMin);
    fields.add("pauseMax", pauseMax);
    fields.operation("startAudio", [this] { startAudio(); });
    fields.operation("stopAudio", [this] { stopAudio(); });
}

void ObjectSoundPlayer::startAudio() {
    nextPlayTime = -1;
    if (audioActions.empty()) return;
    audioAction = randomizer.pick(audioActions);
    stoped = false;
    playAudioClip(audioAction);
}

void ObjectSoundPlayer::stopAudio() {
    if (const Ref<AudioSource> source = object().get<AudioSource>()) source->stop();
}

void ObjectSoundPlayer::onStart() {
    if (startOnAwake) startAudio();
}

void ObjectSoundPlayer::CatchMessage(std::string_view message) {
    if (message == messageToStart) fadeIn();
    if (message == messageToStop) fadeOut();
}

void ObjectSoundPlayer::fadeIn() {
    if (isSounding(object())) return;
    startAudio();
    // Brings the volume back up, since an earlier fadeOut leaves it at 0.
    if (object().get<AudioSource>()) Tween::volumeTo(object(), 1, FADE_SECONDS).ease(Ease::Linear);
}

void ObjectSoundPlayer::fadeOut() {
    // Set before the fade and not after it, or Update_This would take the silence for a finished
    // clip.
    stoped = true;
    if (!isSounding(object())) return;
    Tween::volumeTo(object(), 0, FADE_SECONDS).ease(Ease::Linear).then(*this, [this] { stopAudio(); });
}

void ObjectSoundPlayer::Update_This() {
    if (stoped || !object().get<AudioSource>() || isSounding(object())) return;
    if (!loop) {
        stoped = true;
        SendMessage(onFinishMessage);
        return;
    }
    // Drawn once for each pause, as startAudio sets it back to -1. At time 20 a draw of 0.4 starts
    // the next clip in the first update from 20.4 on.
    if (nextPlayTime < 0) nextPlayTime = now() + dice().between(pauseMin, pauseMax);
    if (now() >= nextPlayTime) startAudio();
}
