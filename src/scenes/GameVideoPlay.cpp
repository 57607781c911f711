/*
 * Starts the scene by playing one film file full screen.
 */
#include "scenes/GameVideoPlay.h"

#include "platform/video/Videos.h"

void GameVideoPlay::StartGame() {
    Log::debug("play video");
    videos().playFullScreen(*this, {.url = {}, .file = "video/plimboki-1.mp4"});
}
