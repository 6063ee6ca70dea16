/*
 * Plays one-shot clips through two audio sources. Pick-up touches and the last three hooks use the
 * source on this object, where clips may overlap. The first three hooks use shotSource, where a
 * new clip cuts off the one before. An empty clip name plays nothing on either.
 */
#include "world/Moneysound.h"

#include "platform/base/Log.h"
#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"
#include "world/BigEnergy.h"
#include "world/Energy.h"
#include "world/Finish.h"
#include "world/Hearth.h"
#include "world/OneCoin.h"

void Moneysound::Start() { source = GetComponent<AudioSource>(); }

void Moneysound::OnSource(const std::string& clip) {
    if (source && !clip.empty()) source->PlayOneShot(clip);
}

void Moneysound::OnShotSource(const std::string& clip) {
    if (!shotSource) return;
    // Stopping comes before the check for an empty clip, so a hook without a clip still silences
    // the shot in progress.
    shotSource->Stop();
    if (!clip.empty()) shotSource->PlayOneShot(clip);
}

void Moneysound::ZVYK() { OnShotSource(ShootSound); }
void Moneysound::ZVYK2() { OnShotSource(ShootSound2); }
void Moneysound::ZVYK3() { OnShotSource(Bezdna); }
void Moneysound::ZVYK4() { OnSource(Jump); }
void Moneysound::ZVYK5() { OnSource(Smex); }
void Moneysound::ZVYK6() { OnSource(UbrekShoot); }

void Moneysound::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject* o = other->gameObject();
    // The checks are independent: an object carrying two of these components plays a clip for
    // each.
    if (o->GetComponent<OneCoin>()) OnSource(Coins);
    // The leading :: is needed because inside this class the plain name Energy means the clip
    // string; Hearth below has the same clash.
    if (o->GetComponent<::Energy>()) {
        Log::Info("Энергия");
        OnSource(Energy);
    }
    if (o->GetComponent<BigEnergy>()) OnSource(Energy);
    if (o->GetComponent<::Hearth>()) OnSource(Hearth);
    if (o->GetComponent<Finish>()) OnSource(ShootSound4);
}

void Moneysound::Reflect(Fields<Moneysound>& f) {
    f("ShootSound", &Moneysound::ShootSound);
    f("ShootSound2", &Moneysound::ShootSound2);
    f("Coins", &Moneysound::Coins);
    f("ShootSound4", &Moneysound::ShootSound4);
    f("Hearth", &Moneysound::Hearth);
    f("Energy", &Moneysound::Energy);
    f("Bezdna", &Moneysound::Bezdna);
    f("Jump", &Moneysound::Jump);
    f("Smex", &Moneysound::Smex);
    f("UbrekShoot", &Moneysound::UbrekShoot);
    f("shotSource", &Moneysound::shotSource);
    f.State("source", &Moneysound::source);
    f.Method("ZVYK", &Moneysound::ZVYK);
    f.Method("ZVYK2", &Moneysound::ZVYK2);
    f.Method("ZVYK3", &Moneysound::ZVYK3);
    f.Method("ZVYK4", &Moneysound::ZVYK4);
    f.Method("ZVYK5", &Moneysound::ZVYK5);
    f.Method("ZVYK6", &Moneysound::ZVYK6);
}
REGISTER_COMPONENT(Moneysound);
