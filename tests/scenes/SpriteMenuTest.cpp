/*
 * Checks menus and level tiles made of sprites: how they open and close, the pause they hold,
 * where their buttons stand, and how texts, prices and pictures are filled in. The parts are
 * looked up by object name, so the tests build small trees from the XML that sprite() and text()
 * write. menuWith() gives a menu that is still inactive; it has to be activated and given time
 * before it takes taps. A choice comes back as a message or through a callback, and only after the
 * menu has had time to close.
 */
#include "core/ACCOUNT.h"
#include "core/LEVELS.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/Game.h"
#include "scenes/GameIndexItem.h"
#include "scenes/MenuOtherApps.h"
#include "scenes/MenuReplay.h"
#include "sprites/ObjectText.h"
#include "sprites/SpriteTextureMap2D.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The picture is given as "material/name" and must contain the slash: "ui/star-empty" becomes the
// material ui and the pictureName star-empty.png.
std::string sprite(std::string_view name, float x = 0, std::string_view picture = "ui/star-empty") {
    const auto path = split(picture, '/');
    return fmt::format(R"(<object name="{}" position="{} 0">
        <SpriteTextureMap2D material="{}" pictureName="{}.png"/></object>)",
                       name, x, path[0], path[1]);
}

// The fields go into the ObjectText tag as they are, so they have to be written as XML attributes.
std::string text(std::string_view name, std::string_view fields = "") {
    return fmt::format(R"(<object name="{}"><ObjectText {}/></object>)", name, fields);
}

// All three lie on the same spot, as the tests look only at their pictures and at whether they are
// active.
const std::string STARS = sprite("star-1") + sprite("star-2") + sprite("star-3");

class SpriteMenuTest : public GameTest {
protected:
    /// Not yet activated.
    template <class T = Menu>
    Ref<T> menuWith(const std::string& inside, std::string_view fields = "") {
        // The tag is made from the type T, so one tree serves Menu and the classes derived from
        // it. The background's alpha of 0.6 is the value that a test later expects to find once
        // the menu has faded in.
        return build(fmt::format(R"(<object name="menu" active="false"><{} {}/>
            <object name="bg"><MeshRenderer material="ui" alpha="0.6"/><Sprite2D/></object>
            <object name="CONTENT">{}</object></object>)",
                                 nameOfType(typeid(T)), fields, inside))
            ->template get<T>();
    }

    // The 0.8 seconds let the menu finish opening; half a second after Activate() it still ignores
    // taps.
    static void open(Menu& menu) {
        menu.Activate();
        runFor(0.8);
    }
    // The holder must have an object of this name with a SpriteTextureMap2D on it, as the results
    // of the lookups are used unchecked.
    static const std::string& pictureOf(const Object& holder, std::string_view name) {
        return holder.find(name)->get<SpriteTextureMap2D>()->getPictureName();
    }
    static ObjectText& textOf(const Object& holder, std::string_view name) {
        return *holder.find(name)->get<ObjectText>();
    }
};

TEST_F(SpriteMenuTest, EachButtonReportsItsChoiceOnceTheMenuHasGone) {
    const std::pair<const char*, const char*> buttons[]{
        {"button-next", "MENU_MESSAGE_NEXT"},   {"button-replay", "MENU_MESSAGE_REPLAY"},
        {"button-start", "MENU_MESSAGE_START"}, {"button-menu", "MENU_MESSAGE_MAIN"},
        {"button-exit", "MENU_MESSAGE_EXIT"},   {"button-back", ""}};
    for (const auto& [name, message] : buttons) {
        SCOPED_TRACE(name);
        const Ref<Menu> menu = menuWith(sprite(name));
        menu->Activate();
        runFor(0.5);
        finger.tap(*menu->object().find(name));  // too early
        runFor(1);
        // A Ref turns false when its object is destroyed, so this shows that the early tap did not
        // close the menu.
        ASSERT_TRUE(menu);
        // The background fades in to its own 0.6 and not to full opacity.
        EXPECT_FLOAT_EQ(ObjBase::GetAlpha(menu->object().find("bg")), 0.6f);

        // The button was built at x = 0, so this tap hits it.
        finger.tap({0, 0});
        runFor(0.6);
        // The choice is held back while the menu closes: nothing after 0.6 seconds, but after 0.8
        // the menu is gone and the message is out.
        EXPECT_THAT(messages, IsEmpty());
        runFor(0.2);
        EXPECT_FALSE(menu);
        // button-back reports nothing, which is compared as an empty text. Taking the messages
        // also clears them, without which the check for silence would fail in the next round.
        EXPECT_EQ(messages.empty() ? "" : takeMessages().back(), message);
    }
}

TEST_F(SpriteMenuTest, PausesTheGameAndHandsOverToAnotherMenu) {
    // A menu with hideble is switched off when it closes instead of being destroyed, which is why
    // its object can still be asked further down. messagesToClose is a list parted by semicolons,
    // and its second entry is the one tried here.
    const Ref<Menu> first = menuWith("", R"(hideble="true" messagesToClose="A; B")");
    const Ref<Menu> second = menuWith("");
    first->onKillUnhide = second->object();
    open(*first);
    EXPECT_EQ(Game::pauseCount(), 1);

    send("B");
    runFor(1.6);
    EXPECT_FALSE(first->object().active());
    EXPECT_TRUE(second->object().active());
    // The first menu gives its pause back and the second takes one, so the count is again 1. A 2
    // would leave the game paused after the second menu has closed.
    EXPECT_EQ(Game::pauseCount(), 1);

    pressKey(Key::Escape);
    runFor(1);
    EXPECT_THAT(messages, ElementsAre("MENU_MESSAGE_MAIN"));
    EXPECT_EQ(Game::pauseCount(), 0);
}

TEST_F(SpriteMenuTest, TheReplayMenuPlacesItsButtonsAndAnswersByCallback) {
    const auto menu =
        menuWith<MenuReplay>(STARS + sprite("button-replay", -120) + sprite("button-next", 300));
    open(*menu);
    std::string chosen;
    // Without callbacks the replay button is hidden, and the next button moves from 300 to the
    // middle.
    menu->Init(1, {}, {});
    EXPECT_FALSE(menu->buttonReplay->active());
    EXPECT_THAT(menu->buttonNext->position(), IsNear(0, 0));

    // With both callbacks there are two buttons again, and next now stands at 120, neither in the
    // middle nor at the 300 it was built with. Two stars fill star-1 and star-2 and leave star-3
    // empty.
    menu->Init(
        2, [&] { chosen += "replay"; }, [&] { chosen += "next"; });
    EXPECT_EQ(pictureOf(menu->object(), "star-2"), "star-full.png");
    EXPECT_EQ(pictureOf(menu->object(), "star-3"), "star-empty.png");
    finger.tap({120, 0});
    runFor(1);
    EXPECT_EQ(chosen, "next");
    // The callback takes the place of the message, so the choice is not reported twice.
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(SpriteMenuTest, EachTileOfOtherAppsGetsItsOwnIconAndLink) {
    const std::string tile = text("txt-name") + sprite("icon");
    // Both tiles hold children of the same names, so the menu has to search below each tile and
    // not in the whole tree.
    const auto menu = menuWith<MenuOtherApps>(
        fmt::format(R"(<object name="APP-1">{0}</object><object name="APP-2">{0}</object>)", tile));
    open(*menu);
    const Object &first = *menu->object().find("APP-1"), &second = *menu->object().find("APP-2");
    const auto iconOf = [](const Object& app) {
        return app.find("icon")->get<MeshRenderer>()->material->texture;
    };
    // Any texture that the tiles do not use already would do.
    const Asset<Texture> icon = findAsset<Material>("boot")->texture;

    menu->onLoadComplete({{{.app_name = "One", .googleplay = "https://one.example"}}}, {icon});
    EXPECT_EQ(textOf(first, "txt-name").textRus, "One");
    EXPECT_EQ(first.get<TouchObject>()->onTapMessage, "https://one.example");
    EXPECT_EQ(iconOf(first), icon);
    // Both icons start with the same picture. If they shared one material, setting the first icon
    // would change the second too.
    EXPECT_NE(iconOf(second), icon);
}

TEST_F(SpriteMenuTest, FillsInTextsAndPricesByName) {
    const Ref<Object> page = load("<object>" + sprite("plain") + text("glow", R"(fontType="GLOW_WHITE")") +
                                  R"(<object name="price">)" + text("txt") + "</object></object>");
    // This object has no ObjectText to take the text, so it is hidden, just like one whose text is
    // missing.
    MenuClass::SetText(page, "plain", "x");
    EXPECT_FALSE(page->find("plain")->active());
    MenuClass::SetText(page, "glow", std::nullopt);
    EXPECT_FALSE(page->find("glow")->active());

    // A glowing font withstands the new font type, while the plain text below takes on BROWN.
    MenuClass::SetText(page, "glow", "x", FONT::FontType::BROWN);
    MenuClass::SetText(page, "txt", "x", FONT::FontType::BROWN);
    EXPECT_EQ(textOf(*page, "glow").fontType, FONT::FontType::GLOW_WHITE);
    EXPECT_EQ(textOf(*page, "txt").fontType, FONT::FontType::BROWN);

    // The price is written into the text below the named object. A real price goes before the
    // ingame one: 40 alone shows 40, but 40 with a real price of 3 shows 3.
    MenuClass::SetPrice(page, "price", {.ingame = 40});
    EXPECT_EQ(textOf(*page, "txt").text, "40");
    MenuClass::SetPrice(page, "price", {.ingame = 40, .real = 3});
    EXPECT_EQ(textOf(*page, "txt").text, "3");
}

TEST_F(SpriteMenuTest, ALevelTileTakesTapsOnlyOnceItsLevelIsReached) {
    const Ref<Object> tile = load(R"(<object><BoxCollider size="200 150 1"/><GameIndexItem/>)" + STARS +
                                  sprite("pic", 0, "levels/pic-01") + text("txt-number") + "</object>");
    GameIndexItem& item = *tile->get<GameIndexItem>();
    std::vector<std::string> tapped;
    // Nothing is won yet, so scene-02 is out of reach: the tile is dimmed to 0.3, hides its stars
    // and lets the tap go by. Its picture already changes from pic-01 to pic-02 by the level's
    // number.
    item.Init(LEVELS::GetLevel("scene-02"), [&](const std::string& id) { tapped.push_back(id); });
    finger.tap({0, 0});
    EXPECT_EQ(textOf(*tile, "txt-number").text, "2");
    EXPECT_EQ(pictureOf(*tile, "pic"), "pic-02.png");
    EXPECT_FLOAT_EQ(item.pic->getAlpha(), 0.3f);
    EXPECT_FALSE(tile->find("star-1")->active());

    // The win in scene-01 opens scene-02, and the one star for scene-02 itself fills star-1.
    ACCOUNT::AddResults("scene-01", 1);
    ACCOUNT::AddResults("scene-02", 1);
    item.Redraw();
    finger.tap({0, 0});
    // Two taps were made and one is listed, so the tap on the closed level was dropped.
    EXPECT_THAT(tapped, ElementsAre("scene-02"));
    EXPECT_EQ(pictureOf(*tile, "star-1"), "star-full.png");
    // Stars not earned are shown as well, once the level is reached.
    EXPECT_TRUE(tile->find("star-3")->active());
}

}  // namespace
