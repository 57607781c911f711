/*
 * Answers requests for the list of other apps through one loader that callers share, held in the
 * engine's state. GetApps replies at once from a recent load; otherwise the caller joins a queue,
 * and the first in it starts Load. The list comes first, then one icon request per app, and the
 * count of answers tells when the last is in. Then complete saves the list, stamps the time and
 * calls those who wait.
 */
#include "services/OtherApps.h"

#include "core/ObjBase.h"
#include "core/ROOT.h"
#include "services/IconCache.h"
#include "services/WebPicture.h"
#include "services/WhileAlive.h"

namespace {

struct Loads {
    /// A loader's requests hold it too, so one that is dropped still answers those who wait for it.
    std::shared_ptr<OtherApps> otherApps;
    /// The real time of the last complete load.
    double lastURLTime = -1;

    bool isRecent() const { return lastURLTime > 0 && realNow() - lastURLTime < OtherApps::MAX_URL_DELAY; }
};

Loads& loads() {
    return engine().state<Loads>();
}

std::optional<RecordApps> readList(const WebResponse& response) {
    if (!response.ok()) return std::nullopt;
    try {
        return fromXml<RecordApps>(response.body);
    } catch (const BadValue& bad) {
        Log::warning("the server's list of other apps is unreadable: {}", bad.what());
        return std::nullopt;
    }
}

std::string addressOf(const std::string& icon_url) {
    const bool whole = contains(icon_url, "http://") || contains(icon_url, "https://");
    return whole ? icon_url : OtherApps::urlPrefix() + icon_url;
}

}  // namespace

std::string OtherApps::urlPrefix() {
    return web().address("/other-apps/");
}

void OtherApps::GetApps(const Tracked& owner, Callback onComplete) {
    if (!loads().otherApps) loads().otherApps = std::make_shared<OtherApps>();
    // This hold keeps the list and the icons valid while the callback runs, even if that calls
    // ClearApps.
    const std::shared_ptr<OtherApps> loader = loads().otherApps;
    if (loader->ready && loads().isRecent()) return onComplete(loader->recordApps, loader->iconTextures);

    // Queued before Load, which may complete within the call. The queue is emptied on completion,
    // so a size of 1 means that no load is under way.
    loader->onComplete.push_back(whileAlive(owner, std::move(onComplete)));
    if (loader->onComplete.size() == 1) loader->Load();
}

void OtherApps::ClearApps() {
    loads().otherApps = nullptr;
}

void OtherApps::Load() {
    ObjBase::initROOT();
    ready = false;
    count = 0;
    if (loads().lastURLTime < 0 || since(loads().lastURLTime) > MAX_URL_DELAY) return fetchList();
    loadFromLocal();
    LoadIcons();
}

void OtherApps::fetchList() {
    const auto onAnswer = [self = shared_from_this()](const WebResponse& response) {
        if (std::optional<RecordApps> list = readList(response)) {
            self->recordApps = std::move(*list);
        } else {
            self->loadFromLocal();
        }
        self->LoadIcons();
    };
    web().get(*ROOT::Instance(), urlPrefix() + fileNameUrl, onAnswer);
}

void OtherApps::loadFromLocal() {
    const std::optional<RecordApps> kept = LoadFromXml<RecordApps>(fileNameLocal);
    recordApps = kept ? *kept : RecordApps{RecordApps::appsLocal()};
    if (!kept) trySaving([&] { SaveToXml(recordApps, fileNameLocal); });
}

void OtherApps::LoadIcons() {
    if (recordApps.apps.size() > MOST_APPS) {
        Log::warning("the list of other apps has {} entries, of which the first {} are kept",
                     recordApps.apps.size(), MOST_APPS);
        recordApps.apps.resize(MOST_APPS);
    }
    const size_t total = recordApps.apps.size();
    // The slots must exist before the first request, since an icon from the cache may arrive while
    // the loop below still runs.
    iconTextures.assign(total, nullptr);
    // Without icons no answer would ever raise the count, so an empty list is completed here.
    if (total == 0) complete();
    for (size_t index = 0; index < total; ++index) LoadTexture(index);
}

// After a recent load the cache is asked first and the network second; otherwise it is the other
// way round. Each path must end in one call of done, with null if neither has the icon: a missing
// call would leave the callers waiting, and a second one would upset the count.
void OtherApps::LoadTexture(size_t index) {
    const std::string icon_url = recordApps.apps[index].icon_url;
    const auto done = [self = shared_from_this(), index](const Asset<Texture>& icon) {
        self->onLoadTextureComplete(index, icon);
    };
    const auto fetch = [icon_url, done] {
        const auto onAnswer = [icon_url, done](const Asset<Texture>& fetched) {
            if (!fetched) return IconCache::read(*ROOT::Instance(), icon_url, done);
            done(IconCache::keep(icon_url, *fetched));
        };
        fetchTexture(*ROOT::Instance(), addressOf(icon_url), IconCache::FIT, onAnswer);
    };
    if (!loads().isRecent()) return fetch();
    IconCache::read(*ROOT::Instance(), icon_url, [done, fetch](const Asset<Texture>& kept) {
        if (!kept) return fetch();
        done(kept);
    });
}

void OtherApps::onLoadTextureComplete(size_t index, Asset<Texture> texture) {
    iconTextures[index] = std::move(texture);
    ++count;
    Log::debug("onLoadTextureComplete index={} count={}", index, count);
    if (count == iconTextures.size()) complete();
}

void OtherApps::complete() {
    ready = true;
    trySaving([&] { SaveToXml(recordApps, fileNameLocal); });
    // Before the callbacks, so that one that asks again is answered from memory.
    loads().lastURLTime = realNow();
    // The queue is swapped out before the first call, so a callback may add to it without
    // disturbing this loop.
    for (const Callback& callback : std::exchange(onComplete, {})) callback(recordApps, iconTextures);
}
