/*
 * Runs the level end screen, from count-up to rating to departure. ShowStatistics opens it through
 * a link or a signal, then a chain of Invoke calls raises coins, enemies, items and secrets one
 * after another. The chain ends in SkipInfo, which the skip button can also reach early; it sets
 * the final numbers and schedules the rating. StartNextLevel banks the coins and calls the exit.
 * isEnabled blocks a second opening, and isLeaving blocks skipping or leaving again once departure
 * has begun.
 */
#include "ui/UILevelEnd.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "hero/Hero.h"
#include "level/LevelHolds.h"
#include "level/LevelLinks.h"
#include "level/LevelSignals.h"
#include "level/UILevelInfo.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "services/achievements/AchievementManager.h"
#include "services/language/DrommSystem.h"
#include "services/language/UILanguageHandler.h"
#include "services/online/GAInstance.h"
#include "services/sound/TotalSound.h"

namespace {
void Show(const Ref<GameObject>& o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}
void Label(const Ref<Text>& t, int shown, int total) {
    if (t) t->text = std::to_string(shown) + "/" + std::to_string(total);
}
void Tint(const Ref<Text>& t, float e) {
    if (t) t->color = {1 - e, 1, 1 - e, 1};
}
// Gives a percentage: 3 of 4 is 75. An empty tally counts as 100, so a level with no secrets does
// not lower the rating.
float Complete(int collected, int total) {
    return total == 0 ? 100.f : float(collected) / (float(total) * 0.01f);
}
}  // namespace

void UILevelEnd::Awake() {
    levelEnd = this;
    // The level code gets two functions to ask: whether the screen is up, and whether a screen
    // exists at all.
    LevelHolds::AnswerLevelEnd(&isActive, [] { return bool(levelEnd); });
    LevelLinks::triggerNextLevel = [] { ShowStatistics(); };
}

void UILevelEnd::OnDestroy() {
    // The answers are withdrawn only if no other screen has taken over levelEnd; a newer screen's
    // answers must survive the old one's destruction.
    if (!levelEnd || levelEnd.get() == this) LevelHolds::AnswerLevelEnd(nullptr, nullptr);
}

bool UILevelEnd::isActive() { return levelEnd && levelEnd->isEnabled; }

// Here a is the total and b the part, so (4, 1) gives 25. A zero total returns 100 before the
// division.
int UILevelEnd::Percent(float a, float b) {
    if (a == 0) return 100;
    return int(std::nearbyint(b / (a * 0.01f)));
}

// Averages the four percentages and rounds mean / 33 to an index from 0 to 3. For 100, 50, 100 and
// 0 the mean is 62.5, which gives 1.89 and so index 2; a full 100 gives 3.03 and index 3.
int UILevelEnd::RateIndex(float c, float e, float i, float s) {
    float mean = (c + i + e + s) * 0.25f;
    return std::clamp(int(std::nearbyint(mean / 33)), 0, 3);
}

void UILevelEnd::ShowStatistics() {
    if (UILevelEnd* screen = levelEnd.get()) screen->_ShowStatistics();
}

void UILevelEnd::_ShowStatistics() {
    // A second touch of the exit while the screen is up would restart its count-up.
    if (isEnabled) return;
    // The hero is put into the idle animation and locked, so the level's end does not leave him
    // moving under the screen.
    if (Character* hero = Hero::Active()) {
        Hero::SetAnimation(hero, "Idle");
        Hero::SetLocked(hero, true);
    }
    Show(statisticsField, true);
    isEnabled = true;
    Show(skipBTN, true);
    Show(nextBTN, false);
    if (skipBTN) EventSystem::SetSelectedGameObject(skipBTN.get());
    // The count-up starts from these zeros; Rise compares the positions with the collected amounts
    // to know when a tally is done.
    _coins = _enemy = _items = _secrets = 0;
    _coinsTotal = _enemyTotal = _itemsTotal = _secretsTotal = 0;
    Label(coins, 0, UILevelInfo::GetData(Tally::coins, true));
    Label(enemy, 0, UILevelInfo::GetData(Tally::enemies, true));
    Label(items, 0, UILevelInfo::GetData(Tally::items, true));
    Label(secrets, 0, UILevelInfo::GetData(Tally::secrets, true));
    Invoke("RiseCoins", 0.5f);
}

// Takes one step of a tally's count-up and returns true once the collected amount is reached,
// storing the percentage then. With nothing collected it is true on the first call, so the next
// tally starts without a pause. The ID is cast to Tally, so the numbers passed by the callers must
// follow that enum's order.
bool UILevelEnd::Rise(int ID, int& position, float& percent, const Ref<Text>& label) {
    int totalCount = UILevelInfo::GetData(Tally(ID), true);
    int collected = UILevelInfo::GetData(Tally(ID), false);
    if (position >= collected) {
        percent = Complete(collected, totalCount);
        return true;
    }
    ++position;
    Label(label, position, totalCount);
    // The tint goes from white to green with progress: 1 of 4 gives 0.25 and the colour (0.75, 1,
    // 0.75).
    Tint(label, std::clamp(Percent(float(totalCount), float(position)) * 0.01f, 0.f, 1.f));
    return false;
}

// Repeats every 0.1 s until Rise reports the end, then calls the next tally directly. Five coins
// take five steps, and the sixth call moves on to the enemies.
void UILevelEnd::RiseCoins() {
    if (Rise(0, _coins, _coinsTotal, coins)) return RiseEnemy();
    Invoke("RiseCoins", 0.1f);
}

void UILevelEnd::RiseEnemy() {
    if (Rise(1, _enemy, _enemyTotal, enemy)) return RiseItems();
    Invoke("RiseEnemy", 0.1f);
}

void UILevelEnd::RiseItems() {
    if (Rise(2, _items, _itemsTotal, items)) return RiseSecrets();
    Invoke("RiseItems", 0.1f);
}

void UILevelEnd::RiseSecrets() {
    if (Rise(3, _secrets, _secretsTotal, secrets)) {
        // The finished count goes through the same function as the skip button, so both ways end
        // in the same state.
        Invoke("SkipInfo", 0.5f);
        return;
    }
    Invoke("RiseSecrets", 0.1f);
}

void UILevelEnd::SkipInfo() {
    if (!isEnabled || isLeaving) return;
    // Drops the pending count-up step, which would otherwise go on to later tallies, and also a
    // rating already scheduled by an earlier call.
    CancelInvoke();
    Show(skipBTN, false);
    Show(nextBTN, true);
    if (nextBTN) EventSystem::SetSelectedGameObject(nextBTN.get());
    // The three arrays run in parallel and are indexed by the same id as Tally, so their order
    // must stay coins, enemies, items, secrets.
    const Ref<Text>* labels[] = {&coins, &enemy, &items, &secrets};
    float* percents[] = {&_coinsTotal, &_enemyTotal, &_itemsTotal, &_secretsTotal};
    int* positions[] = {&_coins, &_enemy, &_items, &_secrets};
    for (int id = 0; id < 4; ++id) {
        int totalCount = UILevelInfo::GetData(Tally(id), true);
        // Everything is computed afresh from the level's data, because a skip may come before some
        // tallies have been counted or given a percentage.
        int collected = UILevelInfo::GetData(Tally(id), false);
        *percents[id] = Complete(collected, totalCount);
        *positions[id] = collected;
        Label(*labels[id], collected, totalCount);
        // An empty tally becomes fully green here; during the count-up Rise leaves its colour
        // alone.
        Tint(*labels[id], totalCount == 0 ? 1.f : std::clamp(float(collected) / float(totalCount), 0.f, 1.f));
    }
    Invoke("RiseRate", 0.5f);
}

void UILevelEnd::RiseRate() {
    if (anim) anim->Play("Rise", 0, 0);
    Invoke("RiseText", 0.1f);
}

void UILevelEnd::RiseText() {
    Show(total ? Ref<GameObject>(total->gameObject()) : Ref<GameObject>(), true);
    // Relies on the percentages stored by SkipInfo, which runs before this step.
    rateIndex = RateIndex(_coinsTotal, _enemyTotal, _itemsTotal, _secretsTotal);
    // With fewer titles than the index needs, the text object is shown with the text it already
    // had.
    if (total && rateIndex < int(rates.size())) total->text = rates[rateIndex].getString();
}

void UILevelEnd::StartNextLevel() {
    // Banks once and asks the exit once, however often Next is reached before the scene changes.
    if (!isEnabled || isLeaving) return;
    isLeaving = true;
    GAInstance::SendEvent("Level_" + std::to_string(UILevelInfo::levelID()), "Statistics", "LevelEnd", 1);
    int levelCoins = UILevelInfo::GetData(Tally::coins, false);
    // The sum is made in 64 bits and capped at the largest int: 2147483640 plus 10 is stored as
    // 2147483647 instead of overflowing.
    long long bank = (long long)Prefs::GetInt("coinsCollected", 0) + levelCoins;
    Prefs::SetInt("coinsCollected", int(std::min<long long>(bank, std::numeric_limits<int>::max())));
    AchievementManager::SetData("Ach_001", "Beginner", levelCoins);
    AchievementManager::SetData("Ach_002", "Lovercoins", levelCoins);
    AchievementManager::SetData("Ach_003", "ExpertCoin", levelCoins);
    // The bank is saved before the exit is called, so the coins are already stored when the scene
    // changes.
    Prefs::Save();
    TotalSound::MakeSoundDown();
    if (blackmask) {
        blackmask->gameObject()->SetActive(true);
        blackmask->Play("Rise", 0, 0);
    }
    Show(nextBTN, false);
    // Without an exit function only a warning is logged; the coins stay banked and isLeaving stays
    // set, so another press does not bank them again.
    if (nextLevelStart)
        nextLevelStart();
    else
        Log::Warning("[LEVEL] the level has no exit to go on to");
}

void UILevelEnd::Reflect(Fields<UILevelEnd>& f) {
    f("statisticsField", &UILevelEnd::statisticsField);
    f("blackmask", &UILevelEnd::blackmask);
    f("coins", &UILevelEnd::coins);
    f("enemy", &UILevelEnd::enemy);
    f("items", &UILevelEnd::items);
    f("secrets", &UILevelEnd::secrets);
    f("anim", &UILevelEnd::anim);
    f("total", &UILevelEnd::total);
    f("skipBTN", &UILevelEnd::skipBTN);
    f("nextBTN", &UILevelEnd::nextBTN);
    f.State("_coins", &UILevelEnd::_coins);
    f.State("_enemy", &UILevelEnd::_enemy);
    f.State("_items", &UILevelEnd::_items);
    f.State("_secrets", &UILevelEnd::_secrets);
    f.State("_coinsTotal", &UILevelEnd::_coinsTotal);
    f.State("_enemyTotal", &UILevelEnd::_enemyTotal);
    f.State("_itemsTotal", &UILevelEnd::_itemsTotal);
    f.State("_secretsTotal", &UILevelEnd::_secretsTotal);
    f("rates", &UILevelEnd::rates);
    f.State("isEnabled", &UILevelEnd::isEnabled);
    f.State("isLeaving", &UILevelEnd::isLeaving);
    f.State("rateIndex", &UILevelEnd::rateIndex);
    // Each step that Invoke names by string is listed from here on under that same name; a rename
    // must change both places.
    f.Method("SkipInfo", &UILevelEnd::SkipInfo);
    f.Method("StartNextLevel", &UILevelEnd::StartNextLevel);
    f.Method("RiseCoins", &UILevelEnd::RiseCoins);
    f.Method("RiseEnemy", &UILevelEnd::RiseEnemy);
    f.Method("RiseItems", &UILevelEnd::RiseItems);
    f.Method("RiseSecrets", &UILevelEnd::RiseSecrets);
    f.Method("RiseRate", &UILevelEnd::RiseRate);
    f.Method("RiseText", &UILevelEnd::RiseText);
}
REGISTER_COMPONENT(UILevelEnd);

namespace {
// Connected during static initialization, before a screen need exist; ShowStatistics does nothing
// while levelEnd is empty.
[[maybe_unused]] const bool levelEndConnected = [] {
    LevelSignals::levelEndOpened.Connect(&UILevelEnd::ShowStatistics);
    return true;
}();
}  // namespace
