#include "services/achievements/AchievementsBase.h"

#include <fstream>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/storage/Prefs.h"

REGISTER_COMPONENT(AchievementsBase);

void AchievementsBase::Reflect(Fields<AchievementsBase>& f) {
    f("achievementBase", &AchievementsBase::achievementBase);
    f("listFile", &AchievementsBase::listFile);
}

namespace {
class ListContext : public LoadContext {
public:
    explicit ListContext(std::string file) : file_(std::move(file)) {}
    void Resolve(int, std::function<void(GameObject*)> apply) override { apply(nullptr); }
    [[noreturn]] void Fail(const std::string& problem) override { throw DataError(file_ + ": " + problem); }

private:
    std::string file_;
};
}  // namespace

std::vector<Achievement> AchievementsBase::ReadList(const std::string& contentFile) {
    std::vector<Achievement> list;
    std::ifstream in(Paths::Content(contentFile));
    if (!in) {
        Log::Warning("achievement list " + contentFile + " not found");
        return list;
    }
    try {
        json doc = json::parse(in);
        ListContext ctx(contentFile);
        if (!doc.is_object() || !doc.contains("achievementBase")) ctx.Fail("no \"achievementBase\" list");
        Codec<std::vector<Achievement>>::Read(doc["achievementBase"], list, ctx);
    } catch (const std::exception& e) {
        Log::Error(std::string("achievement list unusable: ") + e.what());
        list.clear();
    }
    return list;
}

void AchievementsBase::Awake() {
    if (aBase && aBase.get() != this) {
        Destroy(this);
        return;
    }
    aBase = this;
    if (achievementBase.empty() && !listFile.empty()) achievementBase = ReadList(listFile);
}

void AchievementsBase::OnEnable() {
    if (aBase.get() != this) return;
    for (Achievement& a : achievementBase) {
        a.unlocked = a.CountersReached();
        if (a.unlocked) Log::Info("Achievement unlocked: " + a.title);
    }
}

Achievement* AchievementsBase::GetAchievement(const std::string& link) {
    AchievementsBase* base = aBase.get();
    if (!base) return nullptr;
    for (Achievement& a : base->achievementBase)
        if (a.link == link) return &a;
    return nullptr;
}

Achievement* AchievementsBase::GetAchievement(int ID) {
    AchievementsBase* base = aBase.get();
    if (!base || ID < 0 || ID >= int(base->achievementBase.size())) return nullptr;
    return &base->achievementBase[size_t(ID)];
}

void AchievementsBase::CleanAll() {
    AchievementsBase* base = aBase.get();
    if (!base) return;
    for (Achievement& a : base->achievementBase) {
        for (const auto& c : a.conditions) Prefs::SetInt(Achievement::CounterKey(a.link, c.condition), 0);
        a.unlocked = false;
    }
}
