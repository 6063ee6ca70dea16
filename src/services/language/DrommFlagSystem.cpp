/*
 * Keeps the flag button in step with a language code. setVisualLang only picks a sprite name, plus
 * a label text in test mode, into newSprite and newText; ChangeSprite puts them on screen. The two
 * run back to back when there is no "Down" animation, otherwise ChangeSprite comes later through
 * LangKostyl, and the button shows the previous flag until then.
 */
#include "services/language/DrommFlagSystem.h"

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "services/settings/SettingsPackage.h"

void DrommFlagSystem::Reflect(Fields<DrommFlagSystem>& f) {
    f("Test", &DrommFlagSystem::Test);
    f("LanguageMenu", &DrommFlagSystem::LanguageMenu);
    f("flagObj", &DrommFlagSystem::flagObj);
    f("text", &DrommFlagSystem::text);
    f("flag", &DrommFlagSystem::flag);
    f("flags", &DrommFlagSystem::flags);
    f("newSprite", &DrommFlagSystem::newSprite);
    f("newText", &DrommFlagSystem::newText);
    f.Method("Open", &DrommFlagSystem::Open);
    f.Method("ChangeSprite", &DrommFlagSystem::ChangeSprite);
    f.Method("setVisualLang", &DrommFlagSystem::setVisualLang);
}
REGISTER_COMPONENT(DrommFlagSystem);

Image* DrommFlagSystem::ButtonImage() const { return flagObj ? flagObj->GetComponent<Image>() : nullptr; }

Animator* DrommFlagSystem::FlagAnimator() const {
    return flagObj ? flagObj->GetComponent<Animator>() : nullptr;
}

void DrommFlagSystem::Start() {
    if (Test) {
        if (Image* image = ButtonImage()) image->color = Color::black();
    } else if (text) {
        // The label serves test mode only; outside it ChangeSprite never touches text, so the
        // object can go.
        Destroy(text->gameObject());
    }
    setVisualLang(SettingsPackage::Load().StrLang);
}

void DrommFlagSystem::setVisualLang(const std::string& lang) {
    bool matched = false;
    // The loop runs on after a match, so when two flags list the same code the later one wins.
    for (const Flag& f : flags) {
        if (!f.StandsFor(lang)) continue;
        newSprite = f.flagObject;
        if (Test) newText = f.textForTest;
        matched = true;
    }
    // A code no flag lists leaves the current flag showing and starts no animation.
    if (!matched) return;
    // The flag's "Down" animation swaps the sprite at its low point (LangKostyl) and then rises again;
    // a button without that animation swaps at once.
    if (Animator* anim = FlagAnimator(); anim && anim->HasState("Down"))
        anim->Play("Down", 0, 0);
    else
        ChangeSprite();
}

void DrommFlagSystem::ChangeSprite() {
    if (Test) {
        if (text) text->text = newText;
    } else {
        if (Image* image = ButtonImage()) image->sprite = newSprite;
        if (flag) flag->sprite = newSprite;
    }
    // Started after the swap, so the flag that rises is already the new one.
    if (Animator* anim = FlagAnimator(); anim && anim->HasState("Rise")) anim->Play("Rise", 0, 0);
}

void DrommFlagSystem::Open() {
    if (LanguageMenu) LanguageMenu->SetActive(true);
}
