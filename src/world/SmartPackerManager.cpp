/*
 * Packs the running level into one string of records and applies that string to a newly loaded
 * level. Save writes the text to preferences; on the way back LoadAllData raises waitForLoading,
 * LoadSavedGame checks the scene and starts Restore, and Restore waits for the level before
 * calling ApplyString. Both directions go through the handler list, so an object must get the same
 * link in both runs. Records are joined by '|' and their fields by ':'.
 */
#include "world/SmartPackerManager.h"

#include <charconv>
#include <optional>

#include "enemies/Enemy.h"
#include "enemies/bosses/BossRoom.h"
#include "hero/DeathTrecker.h"
#include "hero/Hero.h"
#include "level/LevelHolds.h"
#include "level/LevelLinks.h"
#include "level/LevelSignals.h"
#include "level/UILevelInfo.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "platform/services/Device.h"
#include "platform/storage/Prefs.h"
#include "services/loading/LoadingSceneManager.h"
#include "services/online/AndroidLevelReloader.h"
#include "services/settings/SettingsPackage.h"
#include "world/OneCoin.h"
#include "world/SmartPackerHandler.h"

REGISTER_COMPONENT(SmartPackerManager);

void SmartPackerManager::Reflect(Fields<SmartPackerManager>&) {}

namespace {
// The shortest text that reads back to the same float, so a saved coordinate passes through
// ParseFloat unchanged.
std::string Num(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : "0";
}

std::optional<float> ParseFloat(const std::string& s) {
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text has to be a number: "12" parses, while "12a" and an empty field give nullopt,
    // which lets callers keep their current value.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t end = text.find(sep, start);
        // On the last part end is npos, and substr stops at the end of the text. Even an empty
        // text gives one empty part, so f[0] in ApplyString exists for every record.
        out.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

// A record with too few fields reads as empty text instead of running past the vector.
std::string Field(const std::vector<std::string>& f, size_t i) { return i < f.size() ? f[i] : ""; }

// The statistics records, in the tally's order.
const char* const kStatisticKeys[] = {"meta-coins", "meta-enemies", "meta-items", "meta-secrets"};
// One id indexes both arrays, so their order must match: id 1 is "meta-enemies" and
// Tally::enemies.
constexpr Tally kTallies[] = {Tally::coins, Tally::enemies, Tally::items, Tally::secrets};

int StatisticID(const std::string& key) {
    for (int id = 0; id < 4; ++id)
        if (key == kStatisticKeys[id]) return id;
    return -1;
}

int IntOr(const std::string& text, int fallback) {
    std::optional<float> v = ParseFloat(text);
    // The cast drops the fraction, so "7.9" gives 7.
    return v ? int(*v) : fallback;
}

int Data(int id, bool total) { return UILevelInfo::GetData(kTallies[id], total); }
}  // namespace

// Has to run before handlers register: with no manager set AddToManager ignores them, and a later
// call here would clear those already listed.
void SmartPackerManager::Begin() {
    manager = this;
    handlers.clear();
}

// Every enemy and single coin of the level is marked at the start: enemies by their start point, coins by
// their own position.
void SmartPackerManager::Start() {
    if (!USE_PACKAGE_SYSTEM) return;
    for (Enemy* e : FindObjectsOfType<Enemy>()) {
        auto* h = e->gameObject()->AddComponent<SmartPackerHandler>();
        // The lambdas test this reference on each call, so an enemy that is gone reports health 0
        // and is not written to.
        Ref<Enemy> enemy(e);
        h->health = [enemy] { return enemy ? enemy->CurHealth() : 0; };
        h->setHealth = [enemy](int v) {
            if (enemy) enemy->SetHealth(v);
        };
        Vector3 p = e->transform()->position();
        h->Begin(true, {p.x, p.y});
    }
    for (OneCoin* c : FindObjectsOfType<OneCoin>())
        c->gameObject()->AddComponent<SmartPackerHandler>()->Begin(false, {0, 0});
}

void SmartPackerManager::AddToManager(SmartPackerHandler* handler) {
    if (!manager || !handler) return;
    // The link is stored beside the reference because it must outlast the handler: BuildString
    // still needs it to write a kill record.
    manager->handlers.push_back({handler->uniqLink, handler->isEnemy, Ref<SmartPackerHandler>(handler)});
}

void SmartPackerManager::SaveAllData() {
    if (manager) manager->Save();
}

void SmartPackerManager::LoadAllData() {
    Log::Info(std::string(35, '<') + "CALL FOR WAIT LOADING");
    // Only a request is noted here; the work starts when LoadSavedGame is called with the level
    // that was loaded.
    if (Device::IsAndroid()) waitForLoading = true;
}

void SmartPackerManager::LoadSavedGame(int levelLoaded) {
    if (!waitForLoading || !USE_PACKAGE_SYSTEM) return;
    // The links and positions fit one level only, so a load that differs from the stored scene
    // number is left alone.
    if (levelLoaded != Prefs::GetInt("_LoadedScene", 0) || !manager) return;
    manager->StartCoroutine(manager->Restore());
}

SmartPackerHandler* SmartPackerManager::Find(const std::string& link) const {
    for (const auto& d : handlers)  // the first registration wins
        if (d.uniqLink == link) return d.handler.get();
    return nullptr;
}

std::string SmartPackerManager::BuildString() const {
    std::vector<std::string> records;
    if (DeathTrecker* t = DeathTrecker::deathTrecker.get())
        records.push_back("meta-pos:" + Num(t->checkPoint.x) + ":" + Num(t->checkPoint.y));
    // An empty reference means the object went after it was registered, and becomes a kill record.
    // A living enemy is written with position and health, while a coin still in place gets no
    // record, since the loaded level already contains it.
    for (const auto& d : handlers) {
        SmartPackerHandler* h = d.handler.get();
        if (!h) {
            records.push_back("kill:" + d.uniqLink);
        } else if (d.isEnemy) {
            Vector3 p = h->transform()->position();
            records.push_back("obj:" + d.uniqLink + ":" + Num(p.x) + ":" + Num(p.y) + ":" +
                              std::to_string(h->health ? h->health() : 0));
        }
    }
    if (Character* hero = Hero::Active())
        records.push_back("meta-char:" + std::to_string(Hero::Health(hero)) + ":" +
                          std::to_string(Hero::Energy(hero)));
    // The total goes before the collected count, as in "meta-coins:40:12", and ApplyString reads
    // the fields in that order.
    for (int id = 0; id < 4; ++id)
        records.push_back(std::string(kStatisticKeys[id]) + ":" + std::to_string(Data(id, true)) + ":" +
                          std::to_string(Data(id, false)));
    Vector2 safe = DeathTrecker::deathTrecker ? DeathTrecker::deathTrecker->lastPoint : Vector2{};
    // Field 1 is the boss fight and field 2 the level end, each as "1" or "0"; ApplyString tests
    // them by these positions.
    records.push_back(std::string("meta-state:") + (LevelLinks::BossFightRunning() ? "1" : "0") + ":" +
                      (LevelHolds::LevelEndShown() ? "1" : "0") + ":" + Num(safe.x) + ":" + Num(safe.y));
    std::string text;
    for (size_t i = 0; i < records.size(); ++i) text += (i ? "|" : "") + records[i];
    return text;
}

void SmartPackerManager::Save() {
    if (!USE_PACKAGE_SYSTEM) return;
    if (LevelHolds::PauseScreenPresent()) LevelSignals::pauseToggled();
    std::string text = BuildString();
    Prefs::SetString(kSaveKey, text);
    Prefs::Save();
    Log::Info("SaveString By SmartPacker: " + text);
}

Routine SmartPackerManager::Restore() {
    while (!Hero::Active() && !LevelHolds::LevelEndPresent()) co_await NextFrame();
    // The wait has no time limit and ends once there is a hero or a level end to work with.
    // Applying at the end of that frame keeps the changes from landing between other objects'
    // updates.
    co_await WaitForEndOfFrame();
    ApplyString();
}

void SmartPackerManager::ApplyString() {
    // Lowered even if nothing was saved, so later level loads restore nothing until LoadAllData
    // asks again.
    waitForLoading = false;
    std::string text = Prefs::GetString(kSaveKey, kEmpty);
    Prefs::SetString(kSaveKey, "");  // consumed: a second return must not apply it again
    Prefs::Save();
    if (text == kEmpty) return;
    for (const std::string& record : Split(text, '|')) {
        std::vector<std::string> f = Split(record, ':');
        const std::string& key = f[0];
        if (key == "meta-pos") {
            Character* hero = Hero::Active();
            if (!hero) continue;
            Vector3 p = Hero::TransformOf(hero)->position();
            // A missing or unreadable coordinate leaves the hero's current one, while z is set to
            // 0 either way.
            p.x = ParseFloat(Field(f, 1)).value_or(p.x);
            p.y = ParseFloat(Field(f, 2)).value_or(p.y);
            Hero::TransformOf(hero)->SetPosition({p.x, p.y, 0});
        } else if (key == "kill") {
            // The object was gone when the text was saved but is back in the fresh level, so it is
            // removed again. A link with no match is skipped.
            if (SmartPackerHandler* h = Find(Field(f, 1))) Destroy(h->gameObject());
        } else if (key == "obj") {
            // For "obj:77:4.5:2:30" the object with link 77 gets health 30 and moves to (4.5, 2).
            // Each field is checked alone, so a bad health value does not stop the move.
            SmartPackerHandler* h = Find(Field(f, 1));
            if (!h) continue;
            if (auto hp = ParseFloat(Field(f, 4)); hp && h->setHealth) h->setHealth(int(*hp));
            Vector3 p = h->transform()->position();
            p.x = ParseFloat(Field(f, 2)).value_or(p.x);
            p.y = ParseFloat(Field(f, 3)).value_or(p.y);
            h->transform()->SetPosition({p.x, p.y, 0});
        } else if (int id = StatisticID(key); id >= 0) {
            // "meta-coins:40:12" sets total 40 and collected 12; an unreadable field falls back to
            // the figure the level already has.
            int total = IntOr(Field(f, 1), Data(id, true));
            int collected = IntOr(Field(f, 2), Data(id, false));
            UILevelInfo::SetDataByLoader(kTallies[id], total, true);
            UILevelInfo::SetDataByLoader(kTallies[id], collected, false);
            // The hero keeps a coin count of his own, so it is set along with the level's; the
            // signal goes out even when there is no hero.
            if (kTallies[id] == Tally::coins) {
                if (Character* hero = Hero::Active()) Hero::SetCoins(hero, collected);
                LevelSignals::coinsShown(collected);
            }
        } else if (key == "meta-state") {
            // The boss flag is tested first, so when both flags are "1" only the boss room's end
            // event is invoked.
            if (Field(f, 1) == "1") {
                if (BossRoom* room = BossRoom::bossRoom.get()) room->eventByEnd.Invoke();
            } else if (Field(f, 2) == "1") {
                LevelSignals::levelEndOpened();
            }
        }
    }
    Log::Info("Loaded SaveString By SmartPacker: " + text);
}

namespace {
// The loading screen and the phone's leave and return reach the packed state through these.
[[maybe_unused]] const bool packerInstalled = [] {
    LoadingSceneManager::loadSavedGame = &SmartPackerManager::LoadSavedGame;
    // This runs while statics are initialised, so the flag is wrapped in a lambda and read at each
    // call; a change made later still counts.
    AndroidLevelReloader::packedLevel.kept = [] { return SmartPackerManager::USE_PACKAGE_SYSTEM; };
    AndroidLevelReloader::packedLevel.save = &SmartPackerManager::SaveAllData;
    AndroidLevelReloader::packedLevel.load = &SmartPackerManager::LoadAllData;
    return true;
}();
}  // namespace
