#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/XMLStoreClass.h"
#include "platform/base/Ref.h"
#include "platform/content/Asset.h"
#include "services/RecordApps.h"

class Texture;

/// Loads the list of the maker's other apps and their icons: from the server, or else from the copies in the
/// data folder, or else from the content. An icon that can't be had leaves its slot empty.
class OtherApps : public XMLStoreClass, public std::enable_shared_from_this<OtherApps> {
public:
    /// One for each app, in the order of the list; null where there is none to be had.
    using Icons = std::vector<Asset<Texture>>;
    using Callback = std::function<void(const RecordApps&, const Icons&)>;

    /// For this many seconds after a load, the server is not asked again.
    static constexpr double MAX_URL_DELAY = 3600;
    /// Of a longer list, only the first are kept, shown and fetched icons for.
    static constexpr size_t MOST_APPS = 50;
    static constexpr const char* fileNameLocal = "other-apps.xml";
    static constexpr const char* fileNameUrl = "other-apps.xml";

    static std::string urlPrefix();

    /// Calls `onComplete` once, whatever the server does, unless `owner` is gone by then. When nothing has to
    /// be fetched, that is within this call.
    static void GetApps(const Tracked& owner, Callback onComplete);
    /// Forgets the list in memory.
    static void ClearApps();

    bool IsReady() const { return ready; }
    const RecordApps& getApps() const { return recordApps; }
    const Icons& getTextures() const { return iconTextures; }

private:
    void Load();
    void fetchList();
    void loadFromLocal();
    void LoadIcons();
    void LoadTexture(size_t index);
    void onLoadTextureComplete(size_t index, Asset<Texture> texture);
    void complete();

    RecordApps recordApps;
    Icons iconTextures;
    /// Those who wait for the load that is under way.
    std::vector<Callback> onComplete;
    bool ready = false;
    size_t count = 0;
};
