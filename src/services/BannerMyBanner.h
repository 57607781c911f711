#pragma once

#include <string>

#include "core/ObjBase.h"
#include "services/WebPicture.h"

class RawImage;

/// The strip at the bottom of the screen that shows the maker's own banners. It is made from its template on
/// first use, and is seen only while it has its picture.
class BannerMyBanner final : public ObjBase {
public:
    /// In the units of a canvas.
    static constexpr float HEIGHT = 70;

    Ref<RawImage> banner;

    static Ref<BannerMyBanner> Instance();
    /// Fetches the picture, which leads to `target_url`.
    static void Show(const std::string& banner_url, const std::string& target_url);
    static void Hide();
    /// In screen pixels; 0 before the first use.
    static float GetBannerHeight();

    void describe(Fields& fields) override;

    void OnTap() const;

private:
    void onCreate() override;

    void Set(const std::string& banner_url, const std::string& target_url);
    void ShowBanner();
    void HideBanner();
    void refresh();

    WebPicture ieLoad;
    std::string url;
    bool isReady = false;
    bool isVisible = false;
};
