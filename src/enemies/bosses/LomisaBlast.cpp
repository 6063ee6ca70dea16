/*
 * Counts down between shots, spawns one from the template a third of a unit below itself and
 * passes its damage on, until blastCount is used up and the object removes itself.
 */
#include "enemies/bosses/LomisaBlast.h"

#include "enemies/AbstractBullet.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void LomisaBlast::FixedUpdate() {
    delayToInvoke -= Time::deltaTime();
    if (delayToInvoke > 0) return;
    // delayToInvoke sets only the wait before the first shot; later ones wait timeToInvoke.
    delayToInvoke = timeToInvoke;
    // The boss hands each column its difficulty's damage; it reaches the shots.
    if (GameObject* shot = bulletPreff
                               ? Instantiate(bulletPreff, transform()->position() - Vector3{0, 1.f / 3.f, 0})
                               : nullptr)
        if (AbstractBullet* bullet = shot->GetComponent<AbstractBullet>()) bullet->SetDamage(float(damage));
    // Counted even when no template is set, so the column still ends. A count of 2.5 gives three
    // rounds.
    blastCount -= 1;
    if (blastCount <= 0) {
        Destroy(gameObject());
        SetEnabled(false);
    }
}

void LomisaBlast::Reflect(Fields<LomisaBlast>& f) {
    f("damage", &LomisaBlast::damage);
    f("blastCount", &LomisaBlast::blastCount);
    f("timeToInvoke", &LomisaBlast::timeToInvoke);
    f("delayToInvoke", &LomisaBlast::delayToInvoke);
    f("bulletPreff", &LomisaBlast::bulletPreff);
}
REGISTER_COMPONENT(LomisaBlast);
