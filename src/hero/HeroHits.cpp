#include "hero/HeroHits.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "hero/Character.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"

namespace {
// A step is a fixed step of a frame, or the frame itself for hits outside the fixed steps.
struct Stamp {
    int frame = -1;
    double fixedTime = -1;
    bool operator==(const Stamp&) const = default;
};

Stamp Now() { return {Time::frameCount(), Time::inFixedTimeStep() ? double(Time::fixedTime()) : -1.0}; }

Stamp stamp;
std::vector<std::pair<int, int>> hitsThisStep;  // (source, hero) instance ids
}  // namespace

namespace HeroHits {

bool First(const Object* source, const Character* hero) {
    if (!hero) return false;
    if (!source) return true;
    if (Stamp now = Now(); !(now == stamp)) {
        stamp = now;
        hitsThisStep.clear();
    }
    std::pair<int, int> key{source->GetInstanceID(), hero->GetInstanceID()};
    if (std::find(hitsThisStep.begin(), hitsThisStep.end(), key) != hitsThisStep.end()) return false;
    hitsThisStep.push_back(key);
    return true;
}

Character* From(const Object* source, Collider2D* other) {
    Character* hero = other ? other->gameObject()->GetComponent<Character>() : nullptr;
    return First(source, hero) ? hero : nullptr;
}

}  // namespace HeroHits
