#include "ui/UIDamageNumbers.h"

#include <cstdlib>
#include <string>

#include "hero/Hero.h"
#include "level/LevelSignals.h"
#include "platform/base/Random.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

void UIDamageNumbers::CreateDamageFrame(int num, Vector2 pos) {
    if (!damageNumbers || num == 0) return;
    damageNumbers->Create(num, pos, {0.74f, 0.54f, 0, 1}, {0, 1, 0, 1}, 0.01604f);
}

void UIDamageNumbers::CreateDamageFrameCharacter(int num, Vector2 pos) {
    if (!damageNumbers || num == 0) return;
    damageNumbers->Create(num, pos, {0.88f, 1.02f, 0, 1}, {0.88f, 1.02f, 0, 1}, 0.018045f);
}

void UIDamageNumbers::CreateManaFrame(int num, Vector2 pos) {
    if (!damageNumbers || num == 0) return;
    damageNumbers->Create(num, pos, {0.396f, 0.32f, 0.968f, 1}, {0.396f, 0.32f, 0.968f, 1}, 0.018045f);
}

UIDamageFrame* UIDamageNumbers::Create(int num, Vector2 pos, Color damage, Color gain, float scale) {
    lastNumber = num;
    lastPosition = pos;
    GameObject* go = framePreff ? Instantiate(framePreff, transform()) : nullptr;
    UIDamageFrame* frame = go ? go->GetComponent<UIDamageFrame>() : nullptr;
    if (!frame) return nullptr;
    Vector2 offset;
    bool gainShown = num < 0;
    if (gainShown) {
        if (nums.size() > 10) frame->ApplyNumber(nums[10]);
        offset = {0, 0.6f};
    } else {
        offset.x = Random::Range(-0.3f, 0.3f);
        offset.y = Random::Range(-0.3f, 0.3f);
    }
    for (char c : std::to_string(std::abs(num)))
        if (size_t d = size_t(c - '0'); d < nums.size() && d < 10) frame->ApplyNumber(nums[d]);
    frame->ApplyColor(gainShown ? gain : damage);
    go->transform()->SetLocalScale({scale, scale, scale});
    frame->ApplyPosition({pos.x + offset.x, pos.y + offset.y});
    ClearOfOthers(*frame);
    go->transform()->SetPosition({frame->position.x, frame->position.y, 0});
    return frame;
}

// Quick hits on one target would stack their numbers into an unreadable blot: a new number that would
// cover a live one rises above it, keeping its jitter sideways. A burst of hits would build a column that
// leaves the screen, so past three numbers' height the next one starts a column beside.
void UIDamageNumbers::ClearOfOthers(UIDamageFrame& frame) {
    constexpr float gap = 0.08f;
    struct Box {
        Vector2 lo, hi;
    };
    std::vector<Box> others;
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        auto* other = t->GetChild(i)->gameObject()->GetComponent<UIDamageFrame>();
        if (other && other != &frame && other->enabled() && other->gameObject()->activeInHierarchy()) {
            others.emplace_back();
            other->Extent(others.back().lo, others.back().hi);
        }
    }
    Box own;
    frame.Extent(own.lo, own.hi);
    // How far a number moved sideways by dx must rise; each pass lifts it past one other number.
    auto riseAt = [&](float dx) {
        float rise = 0;
        for (size_t pass = 0; pass <= others.size(); ++pass) {
            float lift = 0;
            for (const Box& o : others) {
                bool overlaps = own.lo.x + dx < o.hi.x && o.lo.x < own.hi.x + dx &&
                                own.lo.y + rise < o.hi.y && o.lo.y < own.hi.y + rise;
                if (overlaps) lift = std::max(lift, o.hi.y + gap - (own.lo.y + rise));
            }
            if (lift <= 0) break;
            rise += lift;
        }
        return rise;
    };
    // Room for three numbers over the first, whatever the jitter drew for each.
    const float width = own.hi.x - own.lo.x + gap, maxRise = 3 * (own.hi.y - own.lo.y + gap) + 0.6f;
    for (int column : {0, 1, -1, 2, -2}) {
        float rise = riseAt(float(column) * width);
        if (rise <= maxRise) {
            frame.position = {frame.position.x + float(column) * width, frame.position.y + rise};
            return;
        }
    }
    frame.position.y += riseAt(0);
}

void UIDamageNumbers::Awake() { damageNumbers = this; }

void UIDamageNumbers::Update() {
    // Developer check of the numbers' look: P shows a large enemy number over the hero.
    if (!Input::GetKeyUp(KeyCode::P)) return;
    Character* hero = Hero::Active();
    if (!hero) return;
    Vector3 p = Hero::TransformOf(hero)->position();
    CreateDamageFrame(Random::Range(99, 9999), Vector2{p.x, p.y + 2});
}

void UIDamageNumbers::Reflect(Fields<UIDamageNumbers>& f) {
    f("nums", &UIDamageNumbers::nums);
    f("framePreff", &UIDamageNumbers::framePreff);
    f.State("lastNumber", &UIDamageNumbers::lastNumber);
    f.State("lastPosition", &UIDamageNumbers::lastPosition);
}
REGISTER_COMPONENT(UIDamageNumbers);

namespace {
[[maybe_unused]] const bool numbersConnected = [] {
    LevelSignals::damageNumber.Connect(
        [](int num, Vector2 pos) { UIDamageNumbers::CreateDamageFrame(num, pos); });
    LevelSignals::heroDamageNumber.Connect(
        [](int num, Vector2 pos) { UIDamageNumbers::CreateDamageFrameCharacter(num, pos); });
    LevelSignals::energyNumber.Connect(
        [](int num, Vector2 pos) { UIDamageNumbers::CreateManaFrame(num, pos); });
    return true;
}();
}  // namespace
