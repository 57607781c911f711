#pragma once

#include <string>
#include <vector>

class Fields;

/// Another app of the game's maker.
struct RecordAppsData {
    std::string app_id{};
    std::string app_name{};
    /// A whole address, or the name of a file in the server's folder "other-apps".
    std::string icon_url{};
    std::string about{};
    // Its pages in the stores; empty where it has none.
    std::string appstore{};
    std::string googleplay{};

    void describe(Fields& fields);
    const std::string& GetStoreUrl() const { return googleplay; }
};

struct RecordApps {
    std::vector<RecordAppsData> apps{};

    void describe(Fields& fields);
    /// The list that comes with the game.
    static std::vector<RecordAppsData> appsLocal();
};
