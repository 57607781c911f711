#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Language.h"
#include "platform/scene/Object.h"

class Caption;

/// The game's globals, and the helpers that all floors share.
class PUBLIC {
public:
    static constexpr const char* RESULT_GOLD = "Best";
    static constexpr const char* RESULT_SILVER = "Good";
    static constexpr const char* RESULT_OK = "Ok";
    static constexpr const char* RESULT_FAIL = "Fail";
    static constexpr const char* INTERFACE_MAT = "interface";

    static bool& firstStart();
    static Ref<Caption>& xText();

    // Language

    /// The language of the interface; `Unknown` until the root object has been made.
    static Language& language();
    /// What the names of localized pictures end in.
    static std::string getLocalSuffix(Language of = language());
    static Language ParseLanguage(std::string_view language);
    static Language getSystemLanguage();

    // The program and its device

    /// Loads the scene beside those that are there.
    static void StartScene(std::string visual);
    static void SendMessageDown(std::string_view message);
    static void QuitGame();
    static std::string getDeviceID();
    /// Whether the screen is exactly 4:3 or 3:4.
    static bool isiPadScreen();
    static void OutDebug(std::string_view text);
    static void OutDebugWarning(std::string_view text);

    // Objects

    /// Of the object's atlas sprite; zero without one.
    static Vec2 getSpriteSize(Ref<Object> obj);
    /// Of its sphere collider, or else its box collider, or else its atlas sprite.
    static Vec3 getObjectSize(Ref<Object> obj);
    /// The number in a name such as "12", "scene-07" or "item_12.png"; 0 when there is none.
    static int getIndex(std::string_view str);
    /// Sorts in place, by the numbers in the names.
    static std::vector<Ref<Object>>& SortByIndex(std::vector<Ref<Object>>& objs);
    /// For a list made on the spot: `SortByIndex(object().children())`.
    static std::vector<Ref<Object>> SortByIndex(std::vector<Ref<Object>>&& objs) { return SortByIndex(objs); }

    // Texts

    /// A decimal number, or a letter that counts on from "a" for 10; 0 for a number that doesn't parse.
    static int getPageNumber(std::string_view str);
    /// Breaks the lines at blanks, after about `maxW` characters.
    static std::string formatString(std::string_view str, int maxW);
    /// Puts `insertStr` in place of the first `splitterChar`, and drops all from the second on.
    static std::string insertString(std::string_view str, char splitterChar, std::string_view insertStr);

    // Menus, made from the templates of their names. A missing template is an error, and gives no object.

    /// The menu, made on first use, `dist` behind `trans`.
    static Ref<Object> GetMenu(std::string_view objName, const Object& trans, float dist = 10);
    /// Also makes it a child of `trans`, and activates it.
    static Ref<Object> OpenMenu(std::string_view objName, Object& trans);
    /// Below the main camera.
    static Ref<Object> OpenMenu(std::string_view objName);
    static Ref<Object> OpenMenu(std::string_view objName, float dz);
    /// Leaves the menu ready but hidden.
    static Ref<Object> OpenMenu(std::string_view objName, bool hide);

    static void StartTour(int tourID);
    static void StartEndPage();
    static void createLevelMenu(int setID);
    static void createGameIntro();
    static void createMainMenu();
    static void createFullBannerMenu();
    static void createRatingMenu();
};
