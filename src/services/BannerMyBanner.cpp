/*
 * Keeps a single strip object and shows it only while it is both wanted and loaded. Show makes the
 * object if needed, starts fetching the picture through Set and marks the strip as wanted; the
 * fetch ends later, and refresh combines the two flags after each change.
 */
#include "services/BannerMyBanner.h"

#include "platform/content/Content.h"
#include "platform/device/Device.h"
#include "platform/ui/Image.h"
#include "services/WebPicture.h"

Ref<BannerMyBanner> BannerMyBanner::Instance() {
    return engine().state<Ref<BannerMyBanner>>();
}

void BannerMyBanner::Show(const std::string& banner_url, const std::string& target_url) {
    initROOT();
    if (!Instance()) content().instantiate("BannerMyBanner", Root());
    // Creating the object should run onCreate, which registers it; if there is still none, there
    // is no strip to fill.
    if (!Instance()) return;
    Instance()->Set(banner_url, target_url);
    Instance()->ShowBanner();
}

void BannerMyBanner::Hide() {
    if (Instance()) Instance()->HideBanner();
}

float BannerMyBanner::GetBannerHeight() {
    return Instance() ? Instance()->object().localScale().y * HEIGHT : 0;
}

void BannerMyBanner::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("banner", banner);
    fields.operation("OnTap", [this] { OnTap(); });
}

void BannerMyBanner::OnTap() const {
    if (!url.empty()) device().openAddress(url);
}

void BannerMyBanner::onCreate() {
    engine().state<Ref<BannerMyBanner>>() = this;
    refresh();
}

void BannerMyBanner::Set(const std::string& banner_url, const std::string& target_url) {
    // Hides the old picture at once, since the tap address changes before the new picture is
    // there.
    isReady = false;
    refresh();
    url = target_url;
    ieLoad.cancel();
    const PictureFit fit = banner ? fitOf(*banner) : fullScreenFit();
    ieLoad = fetchTexture(*this, banner_url, fit, [this](const Asset<Texture>& texture) {
        // A failed fetch brings no texture, and the strip then stays hidden although it is wanted.
        isReady = texture != nullptr;
        if (banner) banner->texture = texture;
        refresh();
    });
}

void BannerMyBanner::ShowBanner() {
    isVisible = true;
    refresh();
}

void BannerMyBanner::HideBanner() {
    isVisible = false;
    refresh();
}

void BannerMyBanner::refresh() {
    if (require(banner, "banner")) banner->object().setActive(isVisible && isReady);
}
