/*
 * Runs the language services against small JSON scenes and two full ones, from the stored code to
 * the text on screen. A test stores a code or fakes the device language, loads a scene, steps
 * frames, then reads labels, flag sprites and saved settings. Two values are saved side by side: a
 * code such as "de" that picks one of thirteen translation slots, and a two-way id that is 1 for
 * Russian and 0 otherwise. Order matters throughout: what is stored before a scene loads is seen
 * by its labels as they start, while a later change needs a refresh, a menu choice or a
 * reactivation to reach them.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/TextRenderer.h"
#include "platform/services/Device.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/language/DrommFlagSystem.h"
#include "services/language/DrommSystem.h"
#include "services/language/LangSource.h"
#include "services/language/LanguagePicker.h"
#include "services/language/UILanguageHandler.h"
#include "services/language/UILanguageManager.h"
#include "services/settings/SettingManager.h"
#include "services/settings/SettingsPackage.h"
#include "ui/UILanguageQuestion.h"
#include "ui/UITotalMenuManager.h"

namespace {
// Gives each slot a text that names its own code, so slot 0 holds "T-en" and slot 5 holds "T-de".
// A lookup that lands one slot off then shows in the failure which slot it used.
std::vector<std::string> Slots() {
    std::vector<std::string> t;
    for (const auto& code : LangSource::arr) t.push_back("T-" + code);
    return t;
}

// Loads the whole settings record, changes the code and saves it back, so the two-way id keeps its
// value. No label is told about the change: a test has to refresh the label or load its scene
// afterwards.
void StoreCode(const std::string& code) {
    SettingsData d = SettingsPackage::Load();
    d.StrLang = code;
    SettingsPackage::Save(d);
}

// The starting text "old" matches none of the expected results, so a label that was never written
// fails the test. The translations repeat the order of Slots(), which lets both kinds of lookup
// share one column style of expectations.
const char* kHandler = R"({"objects": [{"name": "Label", "components": [{"type": "Text", "text": "old"},
    {"type": "UILanguageHandler", "rusText": "Привет", "endText": "Hello",
    "translates": ["T-en","T-fr","T-vi","T-es","T-it","T-de","T-hi","T-zh","T-ko","T-ar","T-id","T-pt","T-bn"]}]}]})";
}  // namespace

// Written out here, not built from the table it checks: every translation array in the data follows it.
TEST(LanguageTable, ThirteenCodesInSlotOrder) {
    const char* expected[] = {"en", "fr", "vi", "es", "it", "de", "hi", "zh", "ko", "ar", "id", "pt", "bn"};
    // Ends the test on a different count, before the loop below uses 13 as its bound.
    ASSERT_EQ(LangSource::SlotCount, 13);
    for (int slot = 0; slot < 13; ++slot) {
        // Both directions are compared, since one lookup can be right while the other is not: slot
        // 5 must give "de", and "de" must give 5.
        EXPECT_EQ(LangSource::arr[size_t(slot)], expected[slot]) << "slot " << slot;
        EXPECT_EQ(LangSource::SlotOf(expected[slot]), slot) << expected[slot];
    }
}

TEST(LanguageTable, SlotsInOrder) {
    EXPECT_EQ(LangSource::SlotOf("en"), 0);
    EXPECT_EQ(LangSource::SlotOf("fr"), 1);
    EXPECT_EQ(LangSource::SlotOf("bn"), 12);
    // Russian has no slot because its text lives in a field of its own, rusText. It gets the same
    // -1 as the unknown "po", so code that indexes by slot has to single out "ru" first.
    EXPECT_EQ(LangSource::SlotOf("ru"), -1);
    EXPECT_EQ(LangSource::SlotOf("po"), -1);
    // Index 6 is the slot of "hi". The two name tables word this language differently, so neither
    // can be used to search the other.
    EXPECT_EQ(LangSource::src.at("hi"), "хинди(Индийский)");
    EXPECT_EQ(LangSource::arrSrc[6], "Хинди");
}

// The three lookups agree on Russian, English and the table's codes but part on "po": GetTranslate
// and the label fall back to slot 0, while getTranslate does not. English answers with endText
// "Hello" and not with slot 0, so a result of "T-en" proves that the fallback for an unknown code
// was taken.
TEST(LanguageLookUps, ThreeLookUpsOverTheStoredCode) {
    struct Case {
        const char* code;
        const char* translate;  // DrommSystem.GetTranslate
        const char* refresh;    // what a label shows
        const char* handler;    // getTranslate
    } cases[] = {
        {"", "Привет", "Привет", ""},      {"ru", "Привет", "Привет", "Привет"},
        {"en", "Hello", "Hello", "Hello"}, {"fr", "T-fr", "T-fr", "T-fr"},
        {"bn", "T-bn", "T-bn", "T-bn"},    {"po", "T-en", "T-en", ""},
    };
    for (const auto& c : cases) {
        TestGame game;
        game.LoadSceneText(kHandler);
        // The code is stored after the scene has loaded, which is why the label is refreshed by
        // hand below before its text is compared.
        StoreCode(c.code);
        game.Step();
        auto* h = game.Find<UILanguageHandler>();
        EXPECT_EQ(DrommSystem::GetTranslate(Slots(), "Привет", "Hello"), c.translate) << c.code;
        h->RefreshText();
        EXPECT_EQ(h->textFrame->text, c.refresh) << c.code;
        EXPECT_EQ(h->getTranslate(), c.handler) << c.code;
    }
}

// A translation array may be empty or too short without an error: the lookup then answers with the
// English text passed beside it. Russian is answered before the array is looked at.
TEST(LanguageLookUps, ShortOrMissingArraysAnswerEnglish) {
    TestGame game;
    StoreCode("ru");
    EXPECT_EQ(DrommSystem::GetTranslate({}, "Привет", "Hello"), "Привет") << "no array needed for ru";
    StoreCode("bn");
    // The slot of "bn" is 12 and the array ends at index 1, so the English argument is used.
    EXPECT_EQ(DrommSystem::GetTranslate({"a", "b"}, "Привет", "Hello"), "Hello");
    EXPECT_EQ(DrommSystem::GetTranslate({}, "Привет", "Hello"), "Hello");
    // An unknown code would normally take slot 0, as "po" does above. With an empty array that
    // slot is missing too, and the English argument is the last resort.
    StoreCode("zz");
    EXPECT_EQ(DrommSystem::GetTranslate({}, "Привет", "Hello"), "Hello");

    // Two ways for a handler to end up with nothing to do: "Label" has a text but an empty
    // translation list, "Bare" has translations missing and no text component at all.
    game.LoadSceneText(R"({"objects": [
      {"name": "Label", "components": [{"type": "Text", "text": "old"},
        {"type": "UILanguageHandler", "rusText": "Привет", "endText": "Hello", "translates": []}]},
      {"name": "Bare", "components": [{"type": "UILanguageHandler", "rusText": "Привет", "endText": "Hello"}]}]})");
    StoreCode("de");
    // Two frames leave time for the final write of the label and for the removal of the handler to
    // take effect.
    game.Step(2);
    EXPECT_EQ(game.Object("Label")->GetComponent<Text>()->text, "Hello")
        << "the last pass still shows English";
    EXPECT_EQ(game.Object("Label")->GetComponent<UILanguageHandler>(), nullptr)
        << "a label without translations removes itself";
    EXPECT_EQ(game.Object("Bare")->GetComponent<UILanguageHandler>(), nullptr)
        << "no label: it removes itself";
}

// A handler accepts a world text as its label in place of a UI text. Here the code is stored
// before loading, so the first text comes from the handler's own start and not from a call by the
// test.
TEST(LanguageLookUps, ASignInTheWorldFollowsTheStoredCodeToo) {
    struct Case {
        const char* code;
        const char* shown;
    } cases[] = {{"ru", "Привет"}, {"en", "Hello"}, {"de", "T-de"}, {"ar", "T-ar"}, {"po", "T-en"}};
    for (const auto& c : cases) {
        TestGame game;
        StoreCode(c.code);
        std::string scene = kHandler;  // the same label, drawn in the world
        // The search includes both quotation marks, six characters in all, so it finds the
        // component type. The keys "rusText" and "endText" have no quotation mark before "Text",
        // and "text" differs in case.
        scene.replace(scene.find("\"Text\""), 6, "\"TextRenderer\"");
        game.LoadSceneText(scene);
        game.Step(2);
        EXPECT_EQ(game.Find<TextRenderer>()->text, c.shown) << c.code;
        ASSERT_NE(game.Find<UILanguageHandler>(), nullptr) << c.code << ": a world label is a label";
        // Changing the code under a living label shows that RefreshText reads the settings again
        // and does not reuse the language found at the start.
        StoreCode("fr");
        game.Find<UILanguageHandler>()->RefreshText();
        EXPECT_EQ(game.Find<TextRenderer>()->text, "T-fr") << "after " << c.code;
    }
}

// isContainer turns a handler into a holder of texts for other code to ask for. Without the flag
// an object like this one loses its handler, as "Bare" does above, so the three frames here leave
// enough time for a wrong removal to show.
TEST(LanguageLookUps, ContainerNeverWritesALabel) {
    TestGame game;
    StoreCode("en");
    game.LoadSceneText(R"({"objects": [{"name": "Tip", "components": [{"type": "UILanguageHandler",
        "rusText": "Совет", "endText": "Tip", "isContainer": true}]}]})");
    game.Step(3);
    auto* h = game.Find<UILanguageHandler>();
    ASSERT_NE(h, nullptr) << "a holder needs no label";
    EXPECT_EQ(h->getTranslate(), "Tip");
}

// Maps the device's language name to a stored code without needing a scene. The three Chinese
// names share "zh", and a language without translations, such as Polish or Japanese, becomes
// English and not Russian.
TEST(LanguageChoice, SystemLanguageToCode) {
    struct Case {
        const char* system;
        const char* code;
    } cases[] = {
        {"Russian", "ru"},
        {"English", "en"},
        {"French", "fr"},
        {"Vietnamese", "vi"},
        {"Spanish", "es"},
        {"Italian", "it"},
        {"German", "de"},
        {"Hindi", "hi"},
        {"Chinese", "zh"},
        {"ChineseSimplified", "zh"},
        {"ChineseTraditional", "zh"},
        {"Korean", "ko"},
        {"Arabic", "ar"},
        {"Indonesian", "id"},
        {"Portuguese", "pt"},
        {"Estonian", "en"},
        {"Polish", "en"},
        {"Japanese", "en"},
        {"Unknown", "en"},
        {"", "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguagePicker::CodeForSystemLanguage(c.system), c.code) << c.system;
}

TEST(LanguageChoice, DetectionRunsOncePerInstall) {
    TestGame game;
    SettingsPackage::Load();  // the first read comes first, so the detected code survives
    Device::SetSystemLanguage("German");
    game.LoadSceneText(R"({"objects": [{"name": "Picker", "components": [{"type": "LanguagePicker"}]}]})");
    game.Step();
    // This stored mark is what makes detection a one-time step: the picker sets it together with
    // the code and leaves the settings alone once it is there.
    EXPECT_EQ(Prefs::GetInt("Dromm'sLangKeyForOblin"), 1);
    EXPECT_EQ(SettingsPackage::Load().StrLang, "de");

    // The device now reports another language, so a second detection would turn the stored "de"
    // into "fr". The scene is loaded again to give a new picker its start.
    Device::SetSystemLanguage("French");
    game.LoadSceneText(R"({"objects": [{"name": "Picker", "components": [{"type": "LanguagePicker"}]}]})");
    game.Step();
    EXPECT_EQ(SettingsPackage::Load().StrLang, "de") << "the second start changes nothing";
    Device::SetSystemLanguage("");
}

// SetGameLang works through the manager in the scene, and storing also needs the settings panel or
// menu holder. With no manager both overloads do nothing, and the prefs keep the defaults written
// by the first Load: id 0 and code "ru".
TEST(LanguageChoice, WithoutManagerOrSettingsNothingIsStored) {
    TestGame game;
    SettingsPackage::Load();
    UILanguageManager::SetGameLang(1);
    UILanguageManager::SetGameLang(std::string("fr"));
    EXPECT_EQ(Prefs::GetInt("gameLang"), 0);
    EXPECT_EQ(Prefs::GetString("gameLangStr"), "ru");

    game.LoadSceneText(R"({"objects": [{"name": "M", "components": [{"type": "UILanguageManager"}]}]})");
    game.Step();
    // With a manager but nothing that stores for it, the new id lives in the manager's field and
    // goes no further than memory.
    UILanguageManager::SetGameLang(1);
    EXPECT_EQ(UILanguageManager::manager->lang, 1);
    EXPECT_EQ(Prefs::GetInt("gameLang"), 0) << "no panel and no menu holder: the id is not stored";
}

// One flag can serve several languages, because langKey is a list separated by commas: "en,ar"
// matches either code. In test mode the button is blackened and the label names the chosen flag.
TEST(LanguageChoice, FlagForEitherCodeAndTestMode) {
    TestGame game;
    StoreCode("ar");
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Flag Button", "components": [{"type": "Image"},
        {"type": "DrommFlagSystem", "Test": true, "text": 2, "flagObj": 1, "flags": [
        {"flagObject": "flags/ru", "textForTest": "RU", "langKey": "ru"},
        {"flagObject": "flags/world", "textForTest": "EN/AR", "langKey": "en,ar"}]}],
       "children": [{"id": 2, "name": "Test Label", "components": [{"type": "Text"}]}]},
      {"id": 3, "name": "Menu", "active": false}]})");
    game.Step();
    auto* flag = game.Find<DrommFlagSystem>();
    auto* label = game.Object("Test Label")->GetComponent<Text>();
    EXPECT_EQ(game.Object("Flag Button")->GetComponent<Image>()->color, Color::black());
    EXPECT_EQ(label->text, "EN/AR");
    // "en" is the first part of the list while the stored "ar" was the second, so both positions
    // of a match are covered.
    flag->setVisualLang("en");
    EXPECT_EQ(flag->newSprite, "flags/world");
    flag->setVisualLang("ko");
    EXPECT_EQ(label->text, "EN/AR") << "no flag for the code: nothing changes";
    flag->setVisualLang("ru");
    EXPECT_EQ(label->text, "RU");
}

// Follows one player through a whole session: a first start in English, a switch to German, a
// label that was hidden during the switch, an answer to the language question, and a restart. The
// steps build on each other, so a changed step moves the expectations after it.
TEST(LanguageScene, SwitchingTheLanguageRewritesEveryActiveLabel) {
    TestGame game;
    Device::SetSystemLanguage("English");
    game.LoadScene("settings_test");
    game.Step(2);
    // These pointers are collected once and used again after the question deck is hidden, so its
    // label can still be inspected while it is inactive.
    auto labels = game.FindAll<UILanguageHandler>();
    ASSERT_EQ(labels.size(), 7u);
    for (auto* h : labels)
        EXPECT_EQ(h->textFrame->text, h->endText)
            << "labels read the settings when created, so the detected code stays";

    auto* flagImage = game.Object("Flag")->GetComponent<Image>();
    auto* iconImage = game.Object("Flag Icon")->GetComponent<Image>();
    EXPECT_EQ(flagImage->sprite, "flags/en") << "the button shows the stored code's flag";
    EXPECT_EQ(game.Object("Canvas/Flag Button/Test Label"), nullptr)
        << "the test label goes outside test mode";

    // Hiding the deck before the switch creates the one label that the rewrite passes over.
    game.Object("Question Deck")->SetActive(false);
    auto* manager = UILanguageManager::manager.get();
    ASSERT_NE(manager, nullptr);
    // Calls the method by its name with a string argument, the form in which a scene's button
    // reaches the manager.
    manager->CallMethod("SetLang", std::string("de"));  // a language menu button
    EXPECT_EQ(Prefs::GetString("gameLangStr"), "de");
    EXPECT_EQ(flagImage->sprite, "flags/de");
    EXPECT_EQ(iconImage->sprite, "flags/de");
    for (auto* h : labels) {
        if (h->name() == "Question Label") {
            EXPECT_EQ(h->textFrame->text, h->endText) << "an inactive label waits";
        } else {
            // Index 5 is the slot of "de".
            EXPECT_EQ(h->textFrame->text, h->translates[5]) << h->name();
        }
    }
    game.Object("Question Deck")->SetActive(true);
    // The first search only supplies a valid starting pointer. The loop then picks the label
    // wanted by name from the list collected earlier.
    auto* question = game.Find<UILanguageHandler>();
    for (auto* h : labels)
        if (h->name() == "Question Label") question = h;
    EXPECT_EQ(question->textFrame->text, "Wähle deine Sprache") << "it catches up when shown";

    // Called directly, without the SetLang call that the deck's buttons also carry. That is why
    // the id becomes 1 while the code stays "de".
    game.Find<UILanguageQuestion>()->ReturnAnswer(1);
    EXPECT_EQ(Prefs::GetInt("gameLang"), 1) << "the question sets the id only";
    EXPECT_EQ(Prefs::GetString("gameLangStr"), "de");
    EXPECT_FALSE(game.Object("Question Deck")->activeSelf());
    EXPECT_EQ(SettingManager::GetLangID(), 1);

    game.Find<DrommFlagSystem>()->Open();
    EXPECT_TRUE(game.Object("Language Menu")->activeSelf());

    // Closing the prefs and opening them from the same folder makes the next load depend on what
    // was really saved. The device still reports English, so German labels prove that detection
    // did not run again.
    Prefs::Close();
    Prefs::Open(game.saveDir());
    game.LoadScene("settings_test");
    game.Step(2);
    for (auto* h : game.FindAll<UILanguageHandler>())
        EXPECT_EQ(h->textFrame->text, h->translates[5]) << "after a restart: " << h->name();
    Device::SetSystemLanguage("");
}

namespace {
// Every language a player can pick: Russian and the table's thirteen.
std::vector<std::string> EveryCode() {
    // Russian comes first and the slots follow in table order, fourteen codes in all. The tests
    // compare this list with the buttons element by element, so the order of the buttons in the
    // scene counts as well.
    std::vector<std::string> codes{"ru"};
    codes.insert(codes.end(), LangSource::arr.begin(), LangSource::arr.end());
    return codes;
}

// The codes the buttons under `panel` pass to the language manager, in order.
std::vector<std::string> CodesWired(GameObject* panel) {
    std::vector<std::string> codes;
    for (Button* b : panel->GetComponentsInChildren<Button>(true))
        for (const auto& call : b->onClick.calls)
            if (call.method == "SetLang")
                if (auto* code = std::get_if<std::string>(&call.argument.value)) codes.push_back(*code);
    return codes;
}
}  // namespace

TEST(LanguageScene, ClickingTheFlagOpensAMenuOfEveryLanguageAndAChoiceClosesIt) {
    Device::Reset();  // the click below is placed for the default 1280x720 screen
    TestGame game;
    Device::SetSystemLanguage("English");
    game.LoadScene("settings_test");
    game.Step(2);
    game.Object("Question Deck")->SetActive(false);
    GameObject* menu = game.Object("Language Menu");
    ASSERT_FALSE(menu->activeSelf());

    // The flag button sits right of the "Language" label: 1280x720 pixels from the top left.
    const int f = Time::frameCount();
    auto& script = game.engine().System<InputScript>();
    script.Add(InputScript::Parse(std::to_string(f + 1) + " mouse 790 415\n" + std::to_string(f + 2) +
                                      " Mouse0 down\n" + std::to_string(f + 3) + " Mouse0 up\n",
                                  "click"));
    game.Step(4);
    // The script measures y from the top and the game from the bottom: 415 becomes 720 - 415 =
    // 305.
    EXPECT_EQ(Input::mousePosition(), (Vector2{790, 720 - 415})) << "the game reads the pointer from below";
    ASSERT_TRUE(menu->activeSelf()) << "a click on the flag opens the language menu";
    EXPECT_EQ(CodesWired(menu), EveryCode());

    GameObject* french = game.Object("Language fr");
    ASSERT_NE(french, nullptr);
    // No frame is stepped after this press, so storing the code, closing the menu and rewriting
    // flag and title all have to happen within the call.
    french->GetComponent<Button>()->Press();
    EXPECT_EQ(SettingsPackage::Load().StrLang, "fr");
    EXPECT_FALSE(menu->activeSelf()) << "a choice closes the menu";
    EXPECT_EQ(game.Object("Flag")->GetComponent<Image>()->sprite, "flags/fr");
    EXPECT_EQ(game.Object("Title")->GetComponent<Text>()->text, "Paramètres");
}

// Pressing an answer must do three things at once: store the code, store the matching id and hide
// the deck. The title then has to speak the new language without another frame.
TEST(LanguageScene, TheQuestionOffersEveryLanguageAndSetsItsTextsAndId) {
    {
        // The inner block ends this game before the loop starts games of its own.
        TestGame game("settings_test");
        EXPECT_EQ(CodesWired(game.Object("Question Deck")), EveryCode());
    }
    for (const std::string& code : EveryCode()) {
        // Each code needs a new game, since an answer closes the deck it was given on.
        TestGame game("settings_test");
        game.Step(2);
        GameObject* answer = game.Object("Answer " + code);
        ASSERT_NE(answer, nullptr) << code;
        answer->GetComponent<Button>()->Press();
        SettingsData stored = SettingsPackage::Load();
        EXPECT_EQ(stored.StrLang, code);
        EXPECT_EQ(stored.lang, code == "ru" ? 1 : 0) << code << ": two-way texts in Russian only for Russian";
        EXPECT_FALSE(game.Object("Question Deck")->activeSelf()) << code;
        auto* title = game.Object("Title")->GetComponent<UILanguageHandler>();
        // For "ru" this is -1. The index below stays valid because "ru" and "en" are handled
        // first, which leaves slots 1 to 12 for the translations.
        const int slot = LangSource::SlotOf(code);
        EXPECT_EQ(title->textFrame->text, code == "ru"   ? title->rusText
                                          : code == "en" ? title->endText
                                                         : title->translates[size_t(slot)])
            << code;
    }
}

// What the language choice sets, whichever way it is made: the code and the two-way id agree, so texts
// looked up by id (Russian or English) and texts looked up by code never show two languages at once.
TEST(LanguageChoice, TheFirstRunGuessAndTheMenuSetCodeAndIdTogether) {
    struct Case {
        const char* system;
        const char* code;
        int id;
    } cases[] = {{"German", "de", 0}, {"Russian", "ru", 1}, {"Estonian", "en", 0}};
    for (const auto& c : cases) {
        TestGame game;
        // The first read writes the defaults, so it has to happen before the picker stores its
        // guess.
        SettingsPackage::Load();
        Device::SetSystemLanguage(c.system);
        game.LoadSceneText(
            R"({"objects": [{"name": "Picker", "components": [{"type": "LanguagePicker"}]}]})");
        game.Step();
        SettingsData stored = SettingsPackage::Load();
        EXPECT_EQ(stored.StrLang, c.code) << c.system;
        EXPECT_EQ(stored.lang, c.id) << c.system;
    }

    // The device language is set before the scene loads, because the guess is made as the scene
    // starts.
    Device::SetSystemLanguage("German");
    TestGame game;
    game.LoadScene("0");
    game.Step(2);
    // Opens the shop and presses the entry again for every reading, so the details are filled in
    // under the language of that moment. The steps between let the window and its details update.
    auto shopCaption = [&] {
        UITotalMenuManager::OpenMenu(3);
        game.Step();
        game.Object("Canvas/Menu/Shop Window/Entry Health")->GetComponent<Button>()->Press();
        game.Step();
        return game.Object("Canvas/Menu/Shop Window/Details/Count Caption")->GetComponent<Text>()->text;
    };
    // A text chosen by id alone could be Russian or English here, so German proves that this
    // caption follows the code.
    EXPECT_EQ(shopCaption(), "In der Tasche") << "the first-run guess";
    EXPECT_EQ(game.Object("Canvas/Menu/Shop Window/Details/Title")->GetComponent<Text>()->text, "Heiltrank");

    struct Pick {
        const char* code;
        int id;
        const char* caption;
    } picks[] = {{"ru", 1, "В сумке"}, {"fr", 0, "Dans le sac"}, {"en", 0, "In bag"}};
    for (const auto& p : picks) {
        game.Find<DrommFlagSystem>()->Open();
        game.Step();
        game.Object(std::string("Language ") + p.code)->GetComponent<Button>()->Press();
        game.Step();
        SettingsData stored = SettingsPackage::Load();
        EXPECT_EQ(stored.StrLang, p.code);
        EXPECT_EQ(stored.lang, p.id) << p.code;
        EXPECT_EQ(shopCaption(), p.caption) << p.code;
    }
    Device::SetSystemLanguage("");
}
