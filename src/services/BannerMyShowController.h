#pragma once

#include <functional>

#include "core/ObjBase.h"
#include "services/RecordAds.h"

class RawImage;
class Texture;
class VideoPlayer;

/// A full-screen ad of the maker's own: its video, if it has one, and then its picture with a close button.
/// It is made from its template for each showing.
class BannerMyShowController final : public ObjBase {
public:
    using Callback = std::function<void(bool clicked)>;

    Ref<RawImage> image;
    /// On an object with a `RawImage`. Without a player the video is played like a level's.
    Ref<VideoPlayer> player;
    Ref<Object> buttonClose;

    static Ref<BannerMyShowController> Instance();
    /// Stops what the current scene is saying, before an ad begins. The program sets it.
    static std::function<void()>& silenceGame();
    /// Without a texture the picture is fetched first, and an ad whose picture can't be had closes itself.
    static void Show(const RecordAdsData& ads, Asset<Texture> adsTexture, Callback onComplete);

    void describe(Fields& fields) override;

    void GoTo();
    void Close() { finish(false); }

private:
    static constexpr double NO_CHECK = -1;

    void onCreate() override;
    void onFrame() override;

    void Play(const RecordAdsData& ads, Asset<Texture> adsTexture, Callback onComplete);
    void ShowAds(const std::string& video_url, Asset<Texture> texture);
    void prepareVideo(const std::string& video_url);
    void onPrepared();
    void showVideo(bool shown);
    void finish(bool clicked);

    RecordAdsData ads;
    Callback onComplete;
    /// The real time at which to look whether the video is over.
    double checkPlayerStopTime = NO_CHECK;
};
