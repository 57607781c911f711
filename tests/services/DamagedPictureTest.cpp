/*
 * Sends one picture along three ways to the screen, as an app's icon from the server, as the
 * game's own banner strip and as an icon file already in the cache, and notes where it appears. A
 * sound PNG has to appear on all three, and one with a single changed byte on none. For each
 * picture showings() goes through two runs, first with the server and then, after a restart, with
 * the cache alone.
 */
#include "hostile-server/HostilePictures.h"

#include "platform/ui/Image.h"
#include "services/BannerMyBanner.h"
#include "services/OtherApps.h"
#include "services/ServicesTest.h"

namespace {

// The cache adds its own .png to the name from the list, here icon.png.
constexpr const char* ICON_FILE = "icon.png.png";

/// What each way in which a picture reaches the screen makes of it.
class DamagedPictureTest : public ServicesTest {
protected:
    struct Shown {
        bool icon = false, strip = false, cachedIcon = false;

        // Lets a test compare all three ways at once; a plain Shown{} means that the picture
        // appeared nowhere.
        bool operator==(const Shown&) const = default;
        // GoogleTest finds this function by its name and uses it to describe a failed comparison.
        friend void PrintTo(const Shown& shown, std::ostream* out) {
            *out << "icon " << shown.icon << ", strip " << shown.strip << ", cached icon "
                 << shown.cachedIcon;
        }
    };

    Shown showings(const std::string& picture) {
        restart();
        // Files outlive a restart, so the icon of the picture before would otherwise still be in
        // the cache and could be shown in place of this one.
        std::filesystem::remove(ICON_FILE);
        server.serve("/other-apps/other-apps.xml", toXml(RecordApps{.apps = {{.icon_url = "icon.png"}}}));
        server.serve("/other-apps/icon.png", picture);
        server.serve("/strip", picture);
        settings().adsMode = true;
        startUp({"<ads_id>a</ads_id><goto_url_android>https://example.com/a</goto_url_android><banner_url>" +
                 server.address("/strip") + "</banner_url>"});
        openEmptyScreen();
        Shown shown{.icon = hasIcon()};
        // A picture that was refused is kept nowhere.
        EXPECT_EQ(std::filesystem::exists(ICON_FILE), shown.icon);
        // The condition is never met, so this just runs for a second, in which the strip can
        // arrive.
        runOnlineUntil([] { return false; }, 1);
        shown.strip = BannerMyBanner::Instance() && BannerMyBanner::Instance()->banner->texture;

        restart();
        // The picture is put straight into the cache, past the checks made on a download. With no
        // server set, the icon can come from nowhere else.
        replaceFile(ICON_FILE, picture);
        web().server = "";
        shown.cachedIcon = hasIcon();
        return shown;
    }

private:
    bool hasIcon() {
        // Drops the list held in memory, so that the icons really are loaded again.
        OtherApps::ClearApps();
        bool answered = false, shown = false;
        // The callback writes to local variables, so its answer has to arrive before this method
        // returns; settle() sees to that, and answered is checked.
        OtherApps::GetApps(content(), [&](const RecordApps&, const OtherApps::Icons& icons) {
            answered = true;
            shown = icons.size() == 1 && icons[0];
        });
        settle();
        EXPECT_TRUE(answered);
        return shown;
    }
};

TEST_F(DamagedPictureTest, APictureWithAChangedByteInAnyPixelChunkIsShownNowhere) {
    const struct {
        const char* kind;
        bool palette, interlaced;
    } kinds[] = {{"plain", false, false}, {"palette", true, false}, {"interlaced", false, true}};
    for (const auto& each : kinds) {
        // The pixel data is split into one, a few or many chunks, since damage has to be noticed
        // wherever in the data it lies.
        for (const int chunks : {1, 3, 50}) {
            const std::string sound = hostile::storedPng(48, 32, each.palette, each.interlaced, chunks);
            const std::string name = fmt::format("{}, chunks: {}", each.kind, chunks);
            EXPECT_EQ(showings(sound), (Shown{true, true, true})) << name;
            for (const int changed : {0, -1}) {
                EXPECT_EQ(showings(hostile::withChangedByte(sound, changed)), Shown{})
                    << name << ", chunk " << changed;
            }
        }
    }
}

}  // namespace
