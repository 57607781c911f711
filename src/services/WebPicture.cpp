#include "services/WebPicture.h"

#include "platform/base/Log.h"
#include "platform/render/Texture.h"

WebRequest fetchTexture(const Tracked& owner, const std::string& address,
                        std::function<void(Asset<Texture>)> callback) {
    return web().get(owner, address, [address, callback = std::move(callback)](const WebResponse& response) {
        const Asset<Texture> texture = Texture::fromPng(response.body);
        if (response.ok() && !texture) Log::warning("{}: not a PNG picture, or a damaged one", address);
        callback(texture);
    });
}
