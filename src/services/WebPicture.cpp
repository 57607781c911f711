#include "services/WebPicture.h"

#include "platform/base/Log.h"
#include "platform/render/Jpeg.h"
#include "platform/render/Texture.h"

namespace {

Asset<Texture> textureOf(std::string_view bytes) {
    if (std::optional<Bitmap> photo = decodeJpeg(bytes)) return Texture::fromBitmap(std::move(*photo));
    return Texture::fromPng(bytes);
}

}  // namespace

WebRequest fetchTexture(const Tracked& owner, const std::string& address,
                        std::function<void(Asset<Texture>)> callback) {
    return web().get(owner, address, [address, callback = std::move(callback)](const WebResponse& response) {
        const Asset<Texture> texture = textureOf(response.body);
        if (response.ok() && !texture)
            Log::warning("{}: not a PNG or JPEG picture, or a damaged one", address);
        callback(texture);
    });
}
