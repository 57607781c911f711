#include "scenes/Preferences.h"

#include "core/ACCOUNT.h"
#include "core/PUBLIC.h"
#include "core/SoundManager.h"

bool isMusicOn() {
    return !SoundManager::MANAGER() || !SoundManager::MANAGER()->isMuted();
}

void switchMusic(bool on) {
    if (const Ref<SoundManager> music = SoundManager::MANAGER()) on ? music->Unmute() : music->Mute();
    ACCOUNT::SetMusicState(on);
    trySaving(ACCOUNT::Save);
}

void switchSound(bool on) {
    // First the save: if this is its first use, loading it sets the mute.
    ACCOUNT::SetSoundState(on);
    ObjBase::mute() = !on;
    trySaving(ACCOUNT::Save);
}

void switchLanguage(Language language) {
    ACCOUNT::SetLanguage(language);
    PUBLIC::language() = language;
    trySaving(ACCOUNT::Save);
}
