/*
 * Fetches a picture and decodes it, as two requests behind one handle. The download's answer
 * starts the decoding, and the handle keeps both in stages, so that pending and cancel reach
 * whichever is at work. The fit functions work out how many pixels are worth decoding.
 */
#include "services/WebPicture.h"

#include "platform/device/Screen.h"
#include "platform/ui/Image.h"

bool WebPicture::pending() const {
    return stages && (stages->download.pending() || stages->decoding.pending());
}

void WebPicture::cancel() {
    if (!stages) return;
    stages->download.cancel();
    stages->decoding.cancel();
}

WebPicture fetchTexture(const Tracked& owner, const std::string& address, PictureFit fit,
                        std::function<void(Asset<Texture>)> callback, PictureDecoder::Finish finish) {
    WebPicture picture;
    picture.stages = std::make_shared<WebPicture::Stages>();
    // The request calls back only while its owner is there, and in the same way hands the owner on.
    const auto onAnswer = [&owner, address, fit, stages = std::weak_ptr(picture.stages),
                           callback = std::move(callback),
                           finish = std::move(finish)](WebResponse response) mutable {
        if (!response.ok()) return callback(nullptr);
        const PictureRequest decoding = pictures().decode(owner, address, std::move(response.body), fit,
                                                          std::move(callback), std::move(finish));
        // The stages are held weakly: once the handle is dropped there is nothing to store into,
        // and the decoding goes on without it.
        if (const std::shared_ptr<WebPicture::Stages> kept = stages.lock()) kept->decoding = decoding;
    };
    picture.stages->download = web().get(owner, address, onAnswer);
    return picture;
}

PictureFit fullScreenFit() {
    return {.largest = {screen().width, screen().height}};
}

PictureFit fitOf(const RawImage& image) {
    const Vec2 shown = image.rectTransform().screenRect().size();
    // A rectangle under one pixel gives no useful size, so the screen's is taken. Otherwise
    // fractions are rounded up: 99.2 by 50 becomes 100 by 50.
    if (shown.x < 1 || shown.y < 1) return fullScreenFit();
    return {.largest = ceil(shown), .keepAspect = image.keepAspect};
}
