/*
 * Sets the multiplier of the first listener on this object's SoundQuester from the distance to the
 * active hero. Awake caches that component and mutes fireSound, then Follow runs at once and on
 * each fixed step.
 */
#include "world/kostersound.h"

#include "hero/Hero.h"
#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"
#include "services/sound/SoundQuester.h"

void kostersound::Awake() {
    questerListener = GetComponent<SoundQuester>();
    if (fireSound) fireSound->volume = 0;
    Follow();
}

void kostersound::FixedUpdate() { Follow(); }

void kostersound::Follow() {
    SoundQuester* quester = questerListener.get();
    if (!quester || quester->listeners.empty()) return;
    // Zero stays when there is no active hero or he is beyond optimalDistance.
    float m = 0;
    if (Character* hero = Hero::Active()) {
        Vector3 a = transform()->position(), b = Hero::TransformOf(hero)->position();
        float d = Vector2::Distance({a.x, a.y}, {b.x, b.y});
        // With the defaults, distance 0 gives 1.05, 6.5 gives 0.55 and 13 gives 0.05.
        if (d <= optimalDistance) m = lowEnterVolume + (optimalDistance - d) / optimalDistance;
    }
    quester->listeners.front().multiply = m;
}

void kostersound::Reflect(Fields<kostersound>& f) {
    f("fireSound", &kostersound::fireSound);
    f("optimalDistance", &kostersound::optimalDistance);
    f("lowEnterVolume", &kostersound::lowEnterVolume);
}
REGISTER_COMPONENT(kostersound);
