/*
 * Holds the achievement list that the manager searches. Awake claims the shared aBase reference
 * and fills an empty list from the content file; OnEnable then sets the unlocked flags from the
 * stored counters, so it needs the list in place. A check registered during static initialisation
 * reads the same file through the same parser.
 */
#include "services/achievements/AchievementsBase.h"

#include <filesystem>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/core/Engine.h"
#include "platform/core/FileContext.h"
#include "platform/core/Reflect.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneLoader.h"
#include "platform/storage/Prefs.h"

REGISTER_COMPONENT(AchievementsBase);

void AchievementsBase::Reflect(Fields<AchievementsBase>& f) {
    f("achievementBase", &AchievementsBase::achievementBase);
    // The same name, achievements, keys the file check registered below.
    f("listFile", &AchievementsBase::listFile).Names("achievements");
}

namespace {
std::vector<Achievement> ReadWhole(const std::filesystem::path& file) {
    std::vector<Achievement> list;
    json doc = SceneLoader::ParseFile(file);
    FileContext ctx(file.string() + ": ");
    if (!doc.is_object() || !doc.contains("achievementBase")) ctx.Fail("no \"achievementBase\" list");
    // Errors of the JSON library are passed to the context, so they are reported with the file's
    // path in front.
    try {
        Codec<std::vector<Achievement>>::Read(doc["achievementBase"], list, ctx);
    } catch (const json::exception& e) {
        ctx.Fail(e.what());
    }
    return list;
}

// The list is content: a scene naming a damaged one is refused at its load, as for a broken sprite.
const bool checked = (DataFileChecks::Register("achievements",
                                               [](const std::string& name) {
                                                   if (name.empty()) return;  // no list file
                                                   if (!Resources::IsSafePath(name))
                                                       throw DataError("\"" + name + "\" is no content file");
                                                   std::error_code ec;
                                                   auto file = Paths::Content(name);
                                                   // A missing file passes this check; ReadList later
                                                   // warns and gives an empty list.
                                                   if (std::filesystem::exists(file, ec)) ReadWhole(file);
                                               }),
                      true);
}  // namespace

std::vector<Achievement> AchievementsBase::ReadList(const std::string& contentFile) {
    auto file = Paths::Content(contentFile);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        Log::Warning("achievement list " + contentFile + " not found");
        return {};
    }
    // At run time a damaged list costs only the achievements: the error is logged and the game
    // goes on without entries.
    try {
        return ReadWhole(file);
    } catch (const DataError& e) {
        Log::Error(std::string("achievement list unusable: ") + e.what());
        return {};
    }
}

void AchievementsBase::Awake() {
    // Only one list may serve the lookups, so a second instance leaves before it reads any file.
    if (aBase && aBase.get() != this) {
        Destroy(this);
        return;
    }
    aBase = this;
    // Entries given by the scene win; the file is not merged into them.
    if (achievementBase.empty() && !listFile.empty()) achievementBase = ReadList(listFile);
}

void AchievementsBase::OnEnable() {
    if (aBase.get() != this) return;
    for (Achievement& a : achievementBase) {
        // Overwrites whatever flag the data held, as the counters decide. No pop-up is shown for
        // achievements earned earlier.
        a.unlocked = a.CountersReached();
        if (a.unlocked) Log::Info("Achievement unlocked: " + a.title);
    }
}

// The pointer leads into the list's own storage, so it must not be kept across a change to the
// list. With duplicate links the first entry is found.
Achievement* AchievementsBase::GetAchievement(const std::string& link) {
    AchievementsBase* base = aBase.get();
    if (!base) return nullptr;
    for (Achievement& a : base->achievementBase)
        if (a.link == link) return &a;
    return nullptr;
}

// The ID is the position in the list, from 0, so reordering the entries changes what an ID means.
Achievement* AchievementsBase::GetAchievement(int ID) {
    AchievementsBase* base = aBase.get();
    if (!base || ID < 0 || ID >= int(base->achievementBase.size())) return nullptr;
    return &base->achievementBase[size_t(ID)];
}

void AchievementsBase::CleanAll() {
    AchievementsBase* base = aBase.get();
    if (!base) return;
    for (Achievement& a : base->achievementBase) {
        // The counters must be cleared too, or the next OnEnable would set the flag again from the
        // old counts.
        for (const auto& c : a.conditions) Prefs::SetInt(Achievement::CounterKey(a.link, c.condition), 0);
        a.unlocked = false;
    }
}
