/*
 * Drives the boss panel from three level signals: opened, closed and health shown. Showing stores
 * a copy of the room's data, each update uses it to pick a face and name, and hiding drops it. The
 * handlers act on the one panel registered in currentBossHealth and return early without it.
 * Writing inited also sets LevelHolds::bossHealthShown, since it is a reference to that flag.
 */
#include "ui/UIBossHealth.h"

#include <algorithm>
#include <string>

#include "level/LevelSignals.h"
#include "platform/core/Reflect.h"
#include "services/language/LangSource.h"
#include "services/settings/SettingsPackage.h"

void UIBossHealth::ShowBossHealth(const BossRoomData& data) {
    if (!currentBossHealth) return;
    inited = true;
    currentBossHealth->bossData = data;
    if (currentBossHealth->healthPanel) currentBossHealth->healthPanel->SetActive(true);
}

void UIBossHealth::HideBossHealth() {
    if (!currentBossHealth) return;
    inited = false;
    currentBossHealth->bossData.reset();
    if (currentBossHealth->healthPanel) currentBossHealth->healthPanel->SetActive(false);
}

void UIBossHealth::UpdateBossHealth(int maxHealth, int curHealth, Vector2 position) {
    UIBossHealth* panel = currentBossHealth.get();
    if (!panel) return;
    // Zero or negative health is shown as 1, then capped at the maximum: -5 of 200 reads "1/200"
    // and 250 of 200 reads "200/200".
    int c = curHealth <= 0 ? 1 : curHealth;
    c = std::min(c, maxHealth);
    if (panel->bossHealth) panel->bossHealth->text = std::to_string(c) + "/" + std::to_string(maxHealth);
    // A maximum of 0 counts as a full bar, which avoids dividing by zero. Otherwise 80 of 200
    // gives 40, and with maxHealthLenght at 100 the bar is 40 wide.
    float p = maxHealth == 0 ? 100.f : float(c) / (float(maxHealth) * 0.01f);
    int b = int(p);
    if (panel->healthBar) panel->healthBar->sizeDelta = {panel->maxHealthLenght * 0.01f * float(b), 17};
    if (panel->bossData && !panel->bossData->bossFace.empty()) {
        const auto& faces = panel->bossData->bossFace;
        // The last face whose health is not below the percentage wins, so the list has to run from
        // high to low. With faces at 100, 50 and 25, a boss at 40% gets the one at 50. If none
        // qualifies, the first face is used.
        size_t picked = 0;
        for (size_t i = 0; i < faces.size(); ++i)
            if (faces[i].health >= b) picked = i;
        const BossRoomFace& face = faces[picked];
        if (panel->bossName) {
            SettingsData settings = SettingsPackage::Load();
            panel->bossName->text = settings.lang != 0 ? face.bossName_rus : face.bossName_eng;
            // A name that changes with the boss's mood ("enraged") is a text as well: the other languages of
            // the table read it from its slots, Russian and English keep the two-way rule.
            int slot = LangSource::SlotOf(settings.StrLang);
            if (slot > 0 && size_t(slot) < face.translates.size() && !face.translates[size_t(slot)].empty())
                panel->bossName->text = face.translates[size_t(slot)];
        }
        if (panel->bossPortreit) panel->bossPortreit->sprite = face.face;
    }
    if (panel->healthRect) panel->healthRect->SetPosition({position.x, position.y, 0});
}

void UIBossHealth::Reflect(Fields<UIBossHealth>& f) {
    f("healthRect", &UIBossHealth::healthRect);
    f("healthPanel", &UIBossHealth::healthPanel);
    f("bossPortreit", &UIBossHealth::bossPortreit);
    f("bossName", &UIBossHealth::bossName);
    f("bossHealth", &UIBossHealth::bossHealth);
    f("maxHealthLenght", &UIBossHealth::maxHealthLenght);
    f("healthBar", &UIBossHealth::healthBar);
}
REGISTER_COMPONENT(UIBossHealth);

namespace {
[[maybe_unused]] const bool bossHealthConnected = [] {
    LevelSignals::bossHealthOpened.Connect(&UIBossHealth::ShowBossHealth);
    LevelSignals::bossHealthClosed.Connect(&UIBossHealth::HideBossHealth);
    LevelSignals::bossHealthShown.Connect(&UIBossHealth::UpdateBossHealth);
    return true;
}();
}  // namespace
