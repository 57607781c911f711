#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/content/Asset.h"
#include "platform/net/Web.h"
#include "platform/render/PictureDecoder.h"

class RawImage;
class Texture;

/// A handle to a picture on its way: fetched, then decoded. Dropping the handle doesn't end it.
class WebPicture {
public:
    /// True until its callback is called.
    bool pending() const;
    /// Its callback is not called.
    void cancel();

private:
    friend WebPicture fetchTexture(const Tracked&, const std::string&, PictureFit,
                                   std::function<void(Asset<Texture>)>);

    struct Stages {
        WebRequest download;
        PictureRequest decoding;
    };

    std::shared_ptr<Stages> stages;
};

/// Like `web().get`, for a PNG or JPEG file, which is decoded off the frame at no more pixels than `fit`
/// allows. The texture is null when the request fails or the answer is neither, or a huge picture.
WebPicture fetchTexture(const Tracked& owner, const std::string& address, PictureFit fit,
                        std::function<void(Asset<Texture>)> callback);

/// For a picture that fills the screen.
PictureFit fullScreenFit();
/// For a picture that `image` shows, at the size of its rectangle on the screen now.
PictureFit fitOf(const RawImage& image);
