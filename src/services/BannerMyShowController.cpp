/*
 * Plays one full-screen ad from start to end. Show creates the object, and Play stores the ad,
 * silences the game and gets the picture; ShowAds then starts the video, if there is one. onFrame
 * watches the deadline in checkPlayerStopTime and swaps the video for the picture and its close
 * button once the player has stopped. GoTo and Close both end in finish, which removes the object
 * and answers the callback.
 */
#include "services/BannerMyShowController.h"

#include "core/ROOT.h"
#include "platform/content/Content.h"
#include "platform/device/Device.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoPlayer.h"
#include "platform/video/Videos.h"
#include "services/WebPicture.h"

namespace {

/// The seconds that a video has to get ready, and that one of unknown length is taken to last.
constexpr double PATIENCE = 5;
constexpr double RECHECK_SECONDS = 1;

struct Shared {
    Ref<BannerMyShowController> instance;
    std::function<void()> silenceGame = [] {};
};

// 300 frames at 30 a second make 10 seconds; without a frame rate there is nothing to divide by,
// and PATIENCE stands in.
double lengthOf(const VideoFormat& format) {
    return format.frameRate > 0 ? static_cast<double>(format.frameCount) / format.frameRate : PATIENCE;
}

}  // namespace

Ref<BannerMyShowController> BannerMyShowController::Instance() {
    return engine().state<Shared>().instance;
}

std::function<void()>& BannerMyShowController::silenceGame() {
    return engine().state<Shared>().silenceGame;
}

void BannerMyShowController::Show(const RecordAdsData& ads, Asset<Texture> adsTexture, Callback onComplete) {
    initROOT();
    ROOT::Instance()->CheckEventSystems();
    if (!Instance()) content().instantiate("BannerMyShow");
    // Answers even without an object, or the caller would go on taking the ad for a running one.
    if (!Instance()) return onComplete(false);
    Instance()->Play(ads, std::move(adsTexture), std::move(onComplete));
}

void BannerMyShowController::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("image", image);
    fields.add("player", player);
    fields.add("buttonClose", buttonClose);
    fields.operation("GoTo", [this] { GoTo(); });
    fields.operation("Close", [this] { Close(); });
}

void BannerMyShowController::GoTo() {
    device().openAddress(ads.goto_url());
    finish(true);
}

void BannerMyShowController::onCreate() {
    engine().state<Shared>().instance = this;
}

void BannerMyShowController::onFrame() {
    if (checkPlayerStopTime < 0 || realNow() <= checkPlayerStopTime) return;
    // A video still playing at its deadline is looked at again a second later, so a stall
    // stretches the showing instead of cutting off the end.
    if (!player || player->isPlaying()) {
        checkPlayerStopTime = realNow() + RECHECK_SECONDS;
        return;
    }
    player->stop();
    showVideo(false);
    checkPlayerStopTime = NO_CHECK;
}

void BannerMyShowController::Play(const RecordAdsData& entry, Asset<Texture> adsTexture, Callback callback) {
    ads = entry;
    onComplete = std::move(callback);
    silenceGame()();
    if (!require(image, "image") || !require(buttonClose, "buttonClose")) return Close();

    const auto begin = [this](const Asset<Texture>& texture) {
        if (!texture) return Close();
        ShowAds(ads.video_url.value_or(""), texture);
    };
    if (adsTexture) return begin(adsTexture);
    fetchTexture(*this, ads.pic_url.value_or(""), fitOf(*image), begin);
}

void BannerMyShowController::ShowAds(const std::string& video_url, Asset<Texture> texture) {
    image->texture = std::move(texture);
    if (video_url.empty()) return;
    if (player) {
        prepareVideo(video_url);
    } else {
        videos().playFullScreen(*this, {.url = video_url, .file = {}});
    }
}

void BannerMyShowController::prepareVideo(const std::string& video_url) {
    // If the video isn't playing when these 5 seconds are over, onFrame gives up on it and shows
    // the picture.
    checkPlayerStopTime = realNow() + PATIENCE;
    showVideo(true);
    RawImage& film = player->object().getOrAdd<RawImage>();
    film.texture = player->texture();
    film.setEnabled(false);
    player->source.url = video_url;
    // Subscribed before the call to prepare, so that the answer can't be missed.
    player->onPrepared.subscribe(*this, [this] { onPrepared(); });
    player->prepare();
}

void BannerMyShowController::onPrepared() {
    player->object().getOrAdd<RawImage>().setEnabled(true);
    player->play();
    player->onPrepared.unsubscribe(*this);
    // Replaces the deadline for getting ready with one for the video's end: a video of 10 seconds
    // that begins at 100 is checked after 110.
    checkPlayerStopTime = realNow() + lengthOf(player->format());

    // A damaged file may stop long before the length that it claims, and the player has no way out till then.
    const auto checkNow = [this] { checkPlayerStopTime = realNow(); };
    player->onCompleted.subscribe(*this, checkNow);
    player->onError.subscribe(*this, checkNow);
}

// The close button comes and goes with the picture, so it is out of reach while the video is in
// view. Needs a player.
void BannerMyShowController::showVideo(bool shown) {
    player->object().setActive(shown);
    image->object().setActive(!shown);
    buttonClose->setActive(!shown);
}

void BannerMyShowController::finish(bool clicked) {
    // First, so that a callback that shows the next ad gets a new object for it.
    Delete();
    // The member is emptied before the call, so a second finish finds no callback and the caller
    // is answered once.
    if (const Callback callback = std::exchange(onComplete, {})) callback(clicked);
}
