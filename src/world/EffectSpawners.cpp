/*
 * Two independent spawners driven by frame time. EffectSpawner makes one template at a fixed
 * point, then repeats or removes itself. EffectsSpawner keeps going, drawing a point and an effect
 * for each round and remembering the last point so that the next draw can avoid it.
 */
#include "world/EffectSpawners.h"

#include "platform/animation/Animator.h"
#include "platform/base/Random.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

// ---- EffectSpawner ----

void EffectSpawner::Awake() { delay = time + Random::Range(-randomLateTime, randomLateTime); }

void EffectSpawner::Update() {
    delay -= Time::deltaTime();
    if (delay > 0) return;
    // The random shift set in Awake moves only the first spawn; later ones follow at plain time.
    delay = time;
    if (effect) {
        Transform* at = spawnPoint ? spawnPoint.get() : transform();
        if (GameObject* made = Instantiate(effect, at->position())) {
            Vector3 s = made->transform()->localScale();
            made->transform()->SetLocalScale(s * scaleMult);
        }
    }
    // Destroys this component, not its object, and does so even when no effect was set.
    if (!cycled) Destroy(this);
}

void EffectSpawner::Reflect(Fields<EffectSpawner>& f) {
    f("spawnPoint", &EffectSpawner::spawnPoint);
    f("effect", &EffectSpawner::effect);
    f("scaleMult", &EffectSpawner::scaleMult);
    f("cycled", &EffectSpawner::cycled);
    f("time", &EffectSpawner::time).Range(0, 1e6);
    f.State("delay", &EffectSpawner::delay);
    f("useRandomLate", &EffectSpawner::useRandomLate);
    f("randomLateTime", &EffectSpawner::randomLateTime).Range(0, 1e6);
}
REGISTER_COMPONENT(EffectSpawner);

// ---- EffectsSpawner ----

int EffectsSpawner::DrawPoint(int count, int last) {
    if (count <= 1) return 0;
    // The last point is never drawn; with two points only the first can be, so after it comes the other.
    if (count == 2 && last == 0) return 1;
    // The upper bound is exclusive, so 4 points draw from 0 to 2. From 3 points up there are at
    // least two candidates and the redraw can end; with 2 points only 0 could come up, which is
    // why that case is handled above.
    int index = Random::Range(0, count - 1);
    while (index == last) index = Random::Range(0, count - 1);
    return index;
}

void EffectsSpawner::Update() {
    if (points.empty() || effects.empty()) return;
    delay -= Time::deltaTime();
    if (!(delay < 0)) return;
    // With time 2 and offset 0.5 the wait is between 1.5 and 2.5 s. An offset larger than time can
    // give a negative wait, which fires on the next frame.
    delay = time + Random::Range(-offset, offset);
    lastPoint = DrawPoint(int(points.size()), lastPoint);
    int e = effects.size() == 1 ? 0 : Random::Range(0, int(effects.size()) - 1);
    const Ref<Transform>& point = points[size_t(lastPoint)];
    // A missing point or effect skips the spawn, but the round's delay and lastPoint are already
    // spent.
    if (!point || !effects[size_t(e)]) return;
    GameObject* made = asChild ? Instantiate(effects[size_t(e)], point->position(), {}, transform())
                               : Instantiate(effects[size_t(e)], point->position());
    if (!made) return;
    // A child gets this object's scale through its parent; a free copy has to multiply it in.
    made->transform()->SetLocalScale(asChild ? Vector3{0.5f, 0.5f, 0.5f} : transform()->localScale() * 0.5f);
    // With 3 variants the clip's name ends in _v0, _v1 or _v2; 0 leaves the animator alone.
    if (animatorVars > 0)
        if (auto* anim = made->GetComponentInChildren<Animator>())
            anim->Play(keyWord + "_v" + std::to_string(Random::Range(0, animatorVars)));
}

void EffectsSpawner::Reflect(Fields<EffectsSpawner>& f) {
    f("points", &EffectsSpawner::points);
    f("effects", &EffectsSpawner::effects);
    f("asChild", &EffectsSpawner::asChild);
    f("time", &EffectsSpawner::time).Range(0, 1e6);
    f.State("delay", &EffectsSpawner::delay);
    f("offset", &EffectsSpawner::offset).Range(0, 1e6);
    f("keyWord", &EffectsSpawner::keyWord);
    f("animatorVars", &EffectsSpawner::animatorVars).Range(0, 1000);
    f.State("lastPoint", &EffectsSpawner::lastPoint);
}
REGISTER_COMPONENT(EffectsSpawner);
