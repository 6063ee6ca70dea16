/*
 * Moves a platform toward waypoints[ID] and carries the hero or enemies by making them its
 * children. HandleWaypoint picks the next target; Update only travels and then rests there until
 * ID changes. The trigger callbacks attach and release riders, with catchDelay keeping a rider who
 * has just left from being caught again at once.
 */
#include "world/Platformscen.h"

#include <cmath>

#include "enemies/Enemy.h"
#include "hero/Character.h"
#include "platform/core/Codecs.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"

namespace {
// The hero or an enemy the collider belongs to, or nothing for anything else.
GameObject* Rider(Collider2D* c) {
    if (!c) return nullptr;
    GameObject* o = c->gameObject();
    // The collider may sit on a child, so the object that owns the component is returned and the
    // whole character is carried, not just one part.
    if (Character* hero = o->GetComponentInParent<Character>()) return hero->gameObject();
    if (Enemy* enemy = o->GetComponentInParent<Enemy>()) return enemy->gameObject();
    return nullptr;
}
}  // namespace

// Snaps the platforms of the scene back to their first waypoints. The static flag lets the first
// Start do this for all of them, and the Starts that follow skip it while it is set.
void Platformscen::RestartPoints() {
    for (Platformscen* p : FindObjectsOfType<Platformscen>()) p->RestartPoint();
    initedStaticArea = true;
}

void Platformscen::RestartPoint() {
    if (ignoreCharacterInfluence || waypoints.empty() || !waypoints[0]) return;
    transform()->SetPosition(waypoints[0]->position());
}

// With three waypoints, moving forward from 2 gives 2 again and sets inverted, so the next call
// gives 1. Moving back from 0 clears inverted and gives 1 directly.
void Platformscen::HandleWaypoint(int id) {
    int next = inverted ? id - 1 : id + 1;
    int count = int(waypoints.size());
    if (next >= count) {
        inverted = true;
        next = count - 1;
    } else if (next < 0) {
        inverted = false;
        next = 1;
    }
    ID = next;
}

void Platformscen::Start() {
    if (!ignoreCharacterInfluence && !initedStaticArea) RestartPoints();
}

void Platformscen::Update() {
    // Ends the hold-off set by OnTriggerExit2D, so riders can be attached again.
    catchDelay = 0;
    // ID comes from data or from HandleWaypoint, which can leave it outside a list of fewer than
    // two entries; the platform then stays where it is.
    if (ID < 0 || ID >= int(waypoints.size()) || !waypoints[size_t(ID)]) return;
    Vector3 here = transform()->position();
    Vector3 target = waypoints[size_t(ID)]->position();
    Vector2 to{target.x - here.x, target.y - here.y};
    float length = std::sqrt(to.sqrMagnitude());
    // Already there; this also keeps the division by length below away from zero.
    if (length <= 1e-5f) return;
    Character* hero = Character::activeCharacter.get();
    if (!ignoreCharacterInfluence && (!hero || hero->isDead)) return;
    // The fraction of the remaining way covered this frame: speed 0.8, a frame of 0.02 and a
    // distance of 4 give 0.004, a move of 0.016.
    float step = speed * Time::deltaTime() / length;
    transform()->SetPosition({here.x + to.x * step, here.y + to.y * step, here.z});
}

void Platformscen::OnDestroy() {
    auto& children = transform()->children();
    // Backwards over the live list, because releasing a rider shortens it and would shift the
    // entries after it.
    for (size_t i = children.size(); i-- > 0;) {
        GameObject* o = children[i]->gameObject();
        if (o->GetComponent<Character>() || o->GetComponent<Enemy>()) o->transform()->SetParent(nullptr);
    }
}

void Platformscen::OnTriggerStay2D(Collider2D* other) {
    GameObject* rider = Rider(other);
    if (rider && catchDelay <= 0 && rider->transform()->parent() != transform())
        rider->transform()->SetParent(transform());
}

void Platformscen::OnTriggerExit2D(Collider2D* other) {
    GameObject* rider = Rider(other);
    if (!rider) return;
    catchDelay = catchTime;
    // Only this platform's own rider is released; one that another parent has already taken is
    // left alone.
    if (rider->transform()->parent() == transform()) rider->transform()->SetParent(nullptr);
}

void Platformscen::Reflect(Fields<Platformscen>& f) {
    f("waypoints", &Platformscen::waypoints);
    f("ID", &Platformscen::ID);
    f("ignoreCharacterInfluence", &Platformscen::ignoreCharacterInfluence);
    f("speed", &Platformscen::speed);
    f("inverted", &Platformscen::inverted);
    f("catchTime", &Platformscen::catchTime);
    f.State("catchDelay", &Platformscen::catchDelay);
    f.Method("HandleWaypoint", &Platformscen::HandleWaypoint);
}
REGISTER_COMPONENT(Platformscen);
