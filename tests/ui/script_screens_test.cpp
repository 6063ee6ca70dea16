#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "TestGame.h"
#include "platform/render/Window.h"
#include "platform/render/WorldRenderer.h"
#include "platform/runtime/AppHooks.h"
#include "platform/services/Device.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/language/LangSource.h"
#include "services/language/LanguagePicker.h"
#include "services/language/UILanguageHandler.h"
#include "services/settings/SettingsPackage.h"

// One real screen per script the game writes: the menu in a language of each script, drawn in a window and
// read back as a screenshot. Every button's label is inked inside its button, and no two languages draw
// the same picture, which a missing font (empty boxes, or nothing) would.
TEST(ScriptScreens, TheMenuDrawsEachScriptInkedInsideItsButtons) {
    const char* codes[] = {"de", "vi", "ru", "zh", "ko", "hi", "bn", "ar"};
    const char* buttons[] = {"Play", "Heroes", "Settings", "Achievements"};
    std::map<std::string, std::string> pictureOf;  // the Play label's pixels -> the language that drew them
    for (const char* code : codes) {
        TestGame game;
        SettingsData d = SettingsPackage::Load();
        d.StrLang = code;
        d.lang = SettingsData::LangIdForCode(code);
        SettingsPackage::Save(d);
        Prefs::SetInt(LanguagePicker().LangKey, 1);
        Window& window = game.engine().System<Window>();
        ASSERT_TRUE(window.Open(1280, 720));
        game.LoadScene("0");
        game.Step(3);
        window.OnRender(1);
        auto file = game.saveDir() / (std::string(code) + ".png");
        ASSERT_TRUE(AppHooks::screenshot(file.string())) << code;
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        ASSERT_NE(loaded, nullptr) << code;
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        auto pixel = [&](int x, int y) {
            const auto* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
            return Color{p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, 1};
        };
        for (const char* name : buttons) {
            GameObject* label = game.Object(std::string("Canvas/Menu/Main Page/") + name + "/Label");
            ASSERT_NE(label, nullptr) << name;
            auto* handler = label->GetComponent<UILanguageHandler>();
            const Text* text = label->GetComponent<Text>();
            const int slot = LangSource::SlotOf(code);
            EXPECT_EQ(text->text, slot < 0 ? handler->rusText : handler->translates[size_t(slot)])
                << code << name;
            UIRect r = static_cast<RectTransform*>(label->transform()->parent())->screenRect();
            const int x0 = int(r.x) + 2, x1 = int(r.x + r.width) - 2;
            const int y0 = shot->h - int(r.y + r.height) + 2, y1 = shot->h - int(r.y) - 2;
            const Color fill = pixel(x0, y0);  // the button's own colour, at its corner
            int ink = 0;
            std::string picture;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    Color c = pixel(x, y);
                    bool inked =
                        std::abs(c.r - fill.r) + std::abs(c.g - fill.g) + std::abs(c.b - fill.b) > 0.6f;
                    ink += inked;
                    if (std::string(name) == "Play") picture += inked ? '#' : '.';
                }
            EXPECT_GT(ink, 60) << code << ": the " << name << " button shows no text";
            for (int y = y0; y < y1; ++y)
                EXPECT_EQ(pixel(x0, y), fill)
                    << code << ": the " << name << " label runs over its button's left edge";
            if (!picture.empty()) {
                auto [it, fresh] = pictureOf.emplace(picture, code);
                EXPECT_TRUE(fresh) << code << " draws the Play button as " << it->second << " does";
            }
        }
        SDL_FreeSurface(shot);
        Device::Reset();  // the window reported its size to Device
    }
}
