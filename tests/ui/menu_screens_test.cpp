/*
 * Drives the menu, level map, shop, settings and key binding screens and checks what they store,
 * show and focus. The Menu helper loads scene 0 into a fresh TestGame, and the tests then act
 * through simulated keys, mouse events or direct calls on the screens. Questions to the player go
 * through one shared modal window, so quitting, saving, cancelling or starting a level takes
 * effect after its answer. Results are read back from Prefs, Device, CharChoice and the scene's
 * objects. Device state is static and outlives a single game, so the platform, display size and
 * resolution list are set back after use.
 */
#include <gtest/gtest.h>

#include "SdlTestEvents.h"
#include "TestGame.h"
#include "hero/CharChoice.h"
#include "platform/input/SdlEvents.h"
#include "platform/services/Device.h"
#include "platform/services/GamesServices.h"
#include "platform/services/PlatformServices.h"
#include "platform/storage/PlatformConfig.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/ScreenResolutionManager.h"
#include "ui/ShopManager.h"
#include "ui/UICharChoice.h"
#include "ui/UIInputsSettings.h"
#include "ui/UIMapDraw.h"
#include "ui/UIMenuSettings.h"
#include "ui/UIModalWindow.h"
#include "ui/UITotalMenuManager.h"

namespace {
// Owns the game for one test. The constructor steps two frames after loading, so a test begins
// with the menu already running and a button focused.
struct Menu {
    TestGame game;
    // The store belongs to the game's save folder: values for the first frame are set once it exists.
    explicit Menu(const std::function<void()>& before = {}) {
        if (before) before();
        game.LoadScene("0");
        game.Step(2);
    }
    void Open(int window) {
        UITotalMenuManager::OpenMenu(window);
        game.Step(1);
    }
    void Key(const std::string& key) { game.Tap(key).Step(2); }
    // Gives an empty string when nothing is selected, so a lost focus fails a name comparison
    // instead of dereferencing null.
    std::string Focused() const {
        GameObject* go = EventSystem::currentSelectedGameObject();
        return go ? go->name : "";
    }
    // A press and release of the left button at the middle of the object, as a player's mouse would.
    void Click(const std::string& path) {
        auto* rt = dynamic_cast<RectTransform*>(game.Object(path)->transform());
        // A fatal assertion returns from this helper alone; the calling test carries on after it.
        ASSERT_TRUE(rt) << path;
        UIRect r = rt->screenRect();
        // The rect is measured from the bottom of the screen and SDL's mouse from the top, so y is
        // flipped: with a height of 720, a centre at 100 is clicked at 620.
        int x = int(r.center().x), y = Device::ScreenSize().height - int(r.center().y);
        using namespace SdlTestEvents;
        // The move comes first so that the pointer is already over the object when the button goes
        // down. The frame between press and release lets the UI see them as two separate events.
        SdlEvents::Dispatch(Mouse(SDL_MOUSEMOTION, x, y));
        SdlEvents::Dispatch(Mouse(SDL_MOUSEBUTTONDOWN, x, y));
        game.Step();
        SdlEvents::Dispatch(Mouse(SDL_MOUSEBUTTONUP, x, y));
        game.Step(2);
    }
    // Requires an open question, so a test can't pass by answering one that was never asked. The
    // callback runs inside this call, without a frame step.
    void Answer(bool yes) {
        ASSERT_TRUE(UIModalWindow::IsOpen());
        UIModalWindow::modalWindow->ButtonCallback(yes);
    }
};
}  // namespace

TEST(ModalWindow, TheLatestQuestionAloneGetsTheAnswerAndNoCallbackOnlyHides) {
    Menu menu;
    std::vector<std::string> answers;
    UIModalWindow::modalWindow->ButtonCallback(true);  // never asked: nothing to run
    UIModalWindow::ShowModal([&](bool v) { answers.push_back(v ? "first yes" : "first no"); }, "H", "Q", "Y",
                             "N");
    // Asked while the first question is still open, this one replaces both its texts and its
    // callback.
    UIModalWindow::ShowModal([&](bool v) { answers.push_back(v ? "second yes" : "second no"); }, "H2", "Q2",
                             "Y", "N");
    EXPECT_EQ(menu.game.Object("Canvas/Modal Window/Modal Panel/Frame/Header")->GetComponent<Text>()->text,
              "H2");
    menu.Answer(false);
    // Comparing the whole list shows two things at once: the first callback was dropped, and the
    // second ran exactly once.
    EXPECT_EQ(answers, std::vector<std::string>{"second no"});
    EXPECT_FALSE(UIModalWindow::IsOpen());
}

TEST(MainMenu, QuitAsksFirstAndOnlyYesQuits) {
    Menu menu;
    UITotalMenuManager::manager->ExitGame();
    // The menu took the system's language (English here) at the first start.
    EXPECT_EQ(menu.game.Object("Canvas/Modal Window/Modal Panel/Frame/Header")->GetComponent<Text>()->text,
              "Exit game");
    menu.Answer(false);
    EXPECT_FALSE(Device::QuitRequested());
    // Declining closed the window, so the question has to be asked again before it can be
    // accepted.
    UITotalMenuManager::manager->ExitGame();
    menu.Answer(true);
    EXPECT_TRUE(Device::QuitRequested());
}

TEST(LevelMap, OpenEntriesDifficultyRoadAndAnEntryOutsideTheMap) {
    TestGame game;
    // Written after TestGame exists, because the store is in its save folder, and before the scene
    // loads, because the map reads these keys as it starts.
    Prefs::SetInt("LevelVisible_5", 1);
    Prefs::SetInt("LevelVisible_23", 1);  // beyond the keys the map reads
    game.LoadScene("level_map").Step(2);
    ASSERT_TRUE(game.Find<UIMapDraw>());
    UIMapDraw& map = *game.Find<UIMapDraw>();
    EXPECT_EQ(UIMapDraw::GetLastOpenLevel(), 5);
    // Not the same number as the last open level: with level 5 open, nextLevel is 4.
    EXPECT_EQ(map.nextLevel, 4);
    EXPECT_EQ(Prefs::GetInt("lastOpenLevel"), 5);
    EXPECT_TRUE(game.Object("Canvas/Level Map/Map/Entry 5")->activeSelf());
    EXPECT_FALSE(game.Object("Canvas/Level Map/Map/Entry 6")->activeSelf());
    ASSERT_TRUE(map.cursor);
    EXPECT_EQ(map.cursor->transform()->parent(),
              game.Object("Canvas/Level Map/Map/Entry 5/Marker Point")->transform())
        << "the marker stands on the newest entry";

    // An unknown entry is logged and otherwise ignored, so the settings panel stays closed.
    map.ChooseLevel(99);
    EXPECT_TRUE(game.Logged("[Map] no map entry 99"));
    EXPECT_FALSE(game.Object("Canvas/Level Map/Level Settings")->activeSelf());

    map.ChooseLevel(4);
    EXPECT_TRUE(game.Object("Canvas/Level Map/Level Settings/Difficulty")->activeInHierarchy());
    EXPECT_EQ(CharChoice::charChoice->character, CharChoice::Char::SILDRA) << "Lomisa's arena is Sildra's";
    // Difficulty 1 is HARD and 0 is EASY. Choosing one stores it, closes the panel and asks
    // whether to start the level.
    map.ChooseDiff(1);
    EXPECT_EQ(CharChoice::GetDifficult(), CharChoice::Difficult::HARD);
    EXPECT_FALSE(game.Object("Canvas/Level Map/Level Settings")->activeSelf());
    // The text reads "Start level 4?". It is Russian because this test loads the map directly and
    // never passes through the menu, which picks up the system's language.
    EXPECT_EQ(game.Object("Canvas/Modal Window/Modal Panel/Frame/Content")->GetComponent<Text>()->text,
              "Начать уровень 4?");
    UIModalWindow::modalWindow->ButtonCallback(false);
    // Two frames give an unwanted scene change time to show itself.
    game.Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "level_map") << "declined: the map stays";
    EXPECT_FALSE(game.Object("Canvas/Level Map/Level Settings")->activeSelf());
    map.ChooseLevel(7);
    EXPECT_EQ(CharChoice::charChoice->character, CharChoice::Char::TALVEK) << "Ubrek's arena is Talvek's";
    map.ChooseDiff(0);
    UIModalWindow::modalWindow->ButtonCallback(true);
    EXPECT_TRUE(game.ArriveIn("boss_ubrek"));
    // The difficulty was chosen on the map and is read in the boss scene, so CharChoice has to
    // survive the scene change.
    EXPECT_EQ(CharChoice::GetDifficult(), CharChoice::Difficult::EASY) << "the carrier came along";
}

TEST(HeroChoice, PresetsThenDifficultyIntoTheCarrier) {
    Menu menu;
    menu.Open(4);
    UICharChoice& chooser = *menu.game.Find<UICharChoice>();
    chooser.SetCharChoice(7);  // no such preset
    EXPECT_EQ(chooser.currentID, 0);
    // Selecting a preset only switches the preview; the carrier gets the hero when ApplyChoice
    // runs, which also brings up the difficulty step.
    chooser.SetCharChoice(2);
    EXPECT_TRUE(menu.game.Object("Canvas/Menu/Heroes Window/Hero Step/Korvel/Preview")->activeSelf());
    EXPECT_FALSE(menu.game.Object("Canvas/Menu/Heroes Window/Hero Step/Talvek/Preview")->activeSelf());
    chooser.ApplyChoice();
    EXPECT_EQ(CharChoice::charChoice->character, CharChoice::Char::KORVEL);
    EXPECT_TRUE(menu.game.Object("Canvas/Menu/Heroes Window/Difficulty Step")->activeSelf());
    // Completes the choice: the difficulty goes into the carrier and the step closes.
    chooser.SetDiffChoice(1);
    EXPECT_EQ(CharChoice::GetDifficult(), CharChoice::Difficult::HARD);
    EXPECT_FALSE(menu.game.Object("Canvas/Menu/Heroes Window/Difficulty Step")->activeSelf());
}

TEST(HeroChoice, KeysMoveBetweenCardsChooseAndEscapeGoesBack) {
    Menu menu;
    UICharChoice& chooser = *menu.game.Find<UICharChoice>();
    ASSERT_EQ(menu.Focused(), "Play");
    menu.Key("DownArrow");
    ASSERT_EQ(menu.Focused(), "Heroes");
    menu.Key("Return");
    // Fatal, because the focus checks below mean nothing unless the heroes window opened.
    ASSERT_EQ(UITotalMenuManager::manager->currentWindow, 4);
    EXPECT_EQ(menu.Focused(), "Talvek");
    menu.Key("RightArrow");
    EXPECT_EQ(menu.Focused(), "Sildra");
    menu.Key("RightArrow");
    EXPECT_EQ(menu.Focused(), "Korvel");
    // Steps back from Korvel to Sildra, so Return picks preset 1, which differs from both the
    // initial 0 and the last card, 2.
    menu.Key("LeftArrow");
    menu.Key("Return");
    EXPECT_EQ(chooser.currentID, 1);
    EXPECT_TRUE(menu.game.Object("Canvas/Menu/Heroes Window/Hero Step/Sildra/Outline")->activeSelf());
    menu.Key("DownArrow");
    EXPECT_EQ(menu.Focused(), "Choose");
    menu.Key("Escape");
    EXPECT_EQ(UITotalMenuManager::manager->currentWindow, 0) << "Escape is the window's Back";
    EXPECT_EQ(menu.Focused(), "Play");
    menu.Key("Escape");
    EXPECT_EQ(UITotalMenuManager::manager->currentWindow, 0) << "the main page has nowhere to go back to";
}

// After a mouse Back the keys start from the top of the page and walk it in screen order, the tutorial bar
// under the column included.
TEST(MainMenu, KeysAfterAMouseBackWalkThePageInScreenOrder) {
    Menu menu;
    // The walk below ends on the tutorial buttons, so the offer has to be showing.
    ASSERT_TRUE(menu.game.Object("Canvas/Menu/Main Page/Tutorial Offer")->activeInHierarchy());
    menu.Open(1);
    menu.Click("Canvas/Menu/Back");
    ASSERT_EQ(UITotalMenuManager::manager->currentWindow, 0);
    // Each row presses a key and names the button that should then have focus. Rows build on one
    // another, so their order matters. The last one goes up from Tutorial No to Quit, not sideways
    // to Tutorial Yes.
    struct Step {
        const char* key;
        const char* focused;
    } walk[] = {
        {"DownArrow", "Heroes"},       {"DownArrow", "Shop"},         {"DownArrow", "Settings"},
        {"DownArrow", "Controls"},     {"DownArrow", "Achievements"}, {"DownArrow", "Quit"},
        {"DownArrow", "Tutorial Yes"}, {"RightArrow", "Tutorial No"}, {"UpArrow", "Quit"},
    };
    EXPECT_EQ(menu.Focused(), "Play") << "the page's first button, as after any Back";
    for (const Step& s : walk) {
        menu.Key(s.key);
        EXPECT_EQ(menu.Focused(), s.focused) << s.key;
    }
}

TEST(CoinShop, ExactPriceOneShortAndTheBankAsItStandsAtThePurchase) {
    // The bank is filled before the scene loads, one coin short of the 150 price.
    Menu menu([] { Prefs::SetInt("coinsCollected", 149); });
    menu.Open(3);
    ShopManager& shop = *ShopManager::shopManager;
    shop.SelectItem(0);  // 150
    shop.BuyItem();
    EXPECT_EQ(Prefs::GetInt("Item_Health"), 0) << "one short";
    EXPECT_EQ(Prefs::GetInt("coinsCollected"), 149);
    Prefs::SetInt("coinsCollected", 150);  // earned elsewhere while the shop is open
    // Succeeds only if the shop reads the bank at the purchase: the 149 it opened with would be
    // refused. 150 - 150 leaves exactly 0.
    shop.BuyItem();
    EXPECT_EQ(Prefs::GetInt("Item_Health"), 1);
    EXPECT_EQ(Prefs::GetInt("coinsCollected"), 0);
    EXPECT_EQ(menu.game.Object("Canvas/Menu/Shop Window/Details/Count")->GetComponent<Text>()->text, "1");
    Prefs::SetInt("coinsCollected", 100);
    shop.BuyItem();
    EXPECT_EQ(Prefs::GetInt("coinsCollected"), 100) << "never below 0";
    // There is no item 9, so the selection stays on item 0.
    shop.SelectItem(9);
    EXPECT_EQ(shop.selectedID, 0);
}

// On the phone a purchase also writes the cloud copy of the progress, with the bank after the price.
TEST(CoinShop, APurchaseWritesTheCloudCopy) {
    // Platform, services and config are all in place before the menu is built, so the game starts
    // up as it would on the phone.
    Device::SetPlatform(Platform::Android);
    auto services = std::make_unique<RecordingGamesServices>();
    // Ownership moves to PlatformServices below; this pointer stays usable until another service
    // is installed at the end of the test.
    RecordingGamesServices* games = services.get();
    games->script.alreadySignedIn = true;
    PlatformServices::Install(std::move(services));
    // Works on a copy, so settings other than probeUrl keep their values.
    PlatformConfig config = PlatformConfig::Get();
    config.probeUrl = "offline:";
    PlatformConfig::Set(config);
    {
        // The enclosing block destroys the menu before the platform and services are swapped back.
        Menu menu([] { Prefs::SetInt("coinsCollected", 200); });
        menu.Open(3);
        ShopManager& shop = *ShopManager::shopManager;
        shop.SelectItem(0);  // 150
        // Commits are counted from here, so anything written during start-up doesn't matter.
        size_t before = games->commits.size();
        shop.BuyItem();
        menu.game.Step(4);
        ASSERT_EQ(games->commits.size(), before + 1);
        EXPECT_EQ(games->commits.back().name, "kq_cloud_game_save");
        // 200 - 150 = 50. The semicolons on both sides keep a value such as 500 from matching.
        EXPECT_NE(games->commits.back().bytes.find(";Coins:50;"), std::string::npos)
            << games->commits.back().bytes;
        EXPECT_NE(games->commits.back().bytes.find(";HP:1;"), std::string::npos)
            << games->commits.back().bytes;
        before = games->commits.size();
        shop.BuyItem();  // 50 left: refused
        menu.game.Step(4);
        EXPECT_EQ(games->commits.size(), before) << "nothing bought, nothing written";
    }
    // Undoes the phone setup, so later tests in the same process don't inherit it.
    Device::Reset();
    PlatformConfig::Reload();
    PlatformServices::Install(std::make_unique<RecordingGamesServices>());
}

TEST(SettingsScreen, ClosestResolutionTable) {
    Device::SetDisplaySize({1366, 768});
    // Width decides before height: for 1366x768, 1360x900 is 6 off in width and beats 1280x768,
    // which is 86 off though its height matches. Of equal entries the later wins, and an empty
    // list gives 0.
    struct Case {
        std::vector<CustomResolution> list;
        int closest;
    } cases[] = {
        {{{1280, 720}, {1366, 768}, {1920, 1080}}, 1},
        {{{1360, 900}, {1280, 768}}, 0},
        {{{1366, 768}, {1366, 768}}, 1},
        {{}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ScreenResolutionManager::GetClosestResolutionID(c.list), c.closest);
    // Later tests would otherwise see the 1366x768 display.
    Device::SetDisplaySize({1920, 1080});
}

TEST(SettingsScreen, SaveAppliesAfterConfirmingCancelRevertsAndUnofferedSizesAreRefused) {
    // Set before the menu exists, because the settings screen offers sizes from this list.
    Device::SetResolutions({{1280, 720}, {1366, 768}, {1920, 1080}});
    Menu menu;
    menu.Open(1);
    UIMenuSettings& s = *UIMenuSettings::menuSettings;
    EXPECT_EQ(s.resolutionList->transform()->childCount(), 3) << "1600x900 and 2560x1440 are not offered";
    s._ChooseResolution(4);
    EXPECT_TRUE(menu.game.Logged("resolution 4 is not offered"));
    s._ChooseResolution(1);
    s.fullscreenToggle->SetIsOn(false);
    s.volVolumeSlider->SetValue(0.25f);
    // Nothing is applied yet; this only opens the question.
    s.SaveSettings();
    menu.Answer(false);  // not saving asks whether to leave without saving
    menu.Answer(false);  // no: the choices stay on screen
    EXPECT_EQ(s.resolutionID, 1);
    s.SaveSettings();
    menu.Answer(true);
    // Saving stores the values, applies them to the device and returns to the main page.
    EXPECT_EQ(Prefs::GetInt("resolutionID"), 1);
    EXPECT_EQ(Prefs::GetInt("fullscreen"), 0);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("volVolume"), 0.25f);
    EXPECT_EQ(Device::ScreenSize(), (Resolution{1366, 768}));
    EXPECT_FALSE(Device::FullScreen());
    EXPECT_EQ(UITotalMenuManager::manager->currentWindow, 0);

    menu.Open(1);
    s._ChooseResolution(2);
    s.fullscreenToggle->SetIsOn(true);
    // Cancelling asks too. After a yes the controls go back to the stored values, and the screen
    // size never changed.
    s.CancelSettings();
    menu.Answer(true);
    EXPECT_EQ(s.resolutionID, 1) << "back to what is stored";
    EXPECT_FALSE(s.fullscreenToggle->isOn());
    EXPECT_EQ(Device::ScreenSize(), (Resolution{1366, 768}));
    Device::SetResolutions({});
}

TEST(KeyBindings, SwapResetEscapeAndTheWrongKind) {
    Menu menu;
    menu.Open(5);
    UIInputsSettings& screen = *UIInputsSettings::inputSettings;
    // Looks the label up on each call, so it reads the text as it stands after the latest change.
    auto label = [&](const char* row) {
        return menu.game.Object(std::string("Canvas/Menu/Controls Window/") + row + "/Key/Key Label")
            ->GetComponent<Text>()
            ->text;
    };
    // Spell01 takes Jump's key; Jump gets the key Spell01 showed, though neither was stored yet.
    UIInputsSettings::ShowChangeField(KeyCodeID::Spell01);
    menu.game.Step(1);
    // Hands the key straight to the screen, without going through the input system.
    screen.CatchKey(KeyCode::Space);
    menu.game.Step(2);
    EXPECT_EQ(Prefs::GetInt("Spell01Keyboard"), int(KeyCode::Space));
    EXPECT_EQ(Prefs::GetInt("JumpKeyboard"), int(KeyCode::J));
    EXPECT_EQ(label("Spell01"), "Space");
    EXPECT_EQ(label("Jump"), "J");

    UIInputsSettings::ShowChangeField(KeyCodeID::Jump);
    // Unlike the other keys here, Escape is sent as real input, since it has to end the wait and
    // not become the new binding.
    menu.game.Tap("Escape").Step(3);
    EXPECT_FALSE(screen.waitingForKey);
    EXPECT_EQ(Prefs::GetInt("JumpKeyboard"), int(KeyCode::J)) << "Escape cancels";

    UIInputsSettings::ShowChangeField(KeyCodeID::Jump);
    screen.CatchKey(KeyCode::JoystickButton3);
    EXPECT_EQ(Prefs::GetInt("JumpKeyboard"), int(KeyCode::J)) << "a gamepad button on the keyboard page";

    // Resetting also asks first. It restores the gamepad keys along with the keyboard ones,
    // although the keyboard page is the one showing.
    screen.SkipToDefault();
    menu.Answer(true);
    EXPECT_EQ(Prefs::GetInt("JumpKeyboard"), int(KeyCode::Space));
    EXPECT_EQ(Prefs::GetInt("Spell01Keyboard"), int(KeyCode::J));
    EXPECT_EQ(Prefs::GetInt("JumpGamepad"), int(KeyCode::JoystickButton0));
    EXPECT_EQ(label("Jump"), "Space");
}
