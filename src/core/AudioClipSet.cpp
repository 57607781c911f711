/*
 * Plays random clips through a component, using the audio source on that component's object to
 * tell whether a sound is running and to stop it.
 */
#include "core/AudioClipSet.h"

#include "core/ACCOUNT.h"
#include "platform/audio/AudioSource.h"

namespace {

Ref<AudioSource> sourceOf(const Ref<ObjBase>& player) {
    return player ? player->object().get<AudioSource>() : nullptr;
}

}  // namespace

void AudioClipLocalized::describe(Fields& fields) {
    fields.add("eng", eng);
    fields.add("rus", rus);
}

const Asset<AudioClip>& AudioClipLocalized::audioClip() const {
    return ACCOUNT::language() == Language::Russian ? rus : eng;
}

void AudioClipSet::describe(Fields& fields) {
    fields.add("audioClips", audioClips);
    fields.add("objBase", objBase);
}

void AudioClipSet::Play() {
    const Ref<AudioSource> source = sourceOf(objBase);
    // A missing source counts as silence, so the clip still goes to the component. The randomizer
    // advances only when a clip is handed over.
    if (objBase && !(source && source->isPlaying())) objBase->playAudio(randomizer.pick(audioClips));
}

void AudioClipSet::Stop() {
    if (const Ref<AudioSource> source = sourceOf(objBase)) source->stop();
}
