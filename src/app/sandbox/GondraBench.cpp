/*
 * Reads the bench keys each frame and applies them to the active hero, the difficulty and the
 * nearest enemy; without an active hero the keys do nothing.
 */
#include "app/sandbox/GondraBench.h"

#include "app/sandbox/BenchControls.h"
#include "hero/CharChoice.h"
#include "hero/CharHandler.h"
#include "hero/Hero.h"
#include "platform/base/Log.h"
#include "platform/core/Reflect.h"
#include "platform/input/Input.h"

namespace {
// Changes CharChoice's setting and also the current CharHandler's copy, if there is one, so the
// two agree.
void SetDifficulty(CharChoice::Difficult d) {
    CharChoice::SetDifficult(int(d));
    if (CharHandler* handler = CharHandler::charHandler.get()) handler->currentDif = d;
    Log::Info(d == CharChoice::Difficult::HARD ? "[Bench] hard" : "[Bench] easy");
}
}  // namespace

void GondraBench::Update() {
    Character* hero = Hero::Active();
    if (!hero) return;
    BenchControls::TakeHeroToBay(*hero, bays, 4);
    if (Input::GetKeyDown(KeyCode::H)) SetDifficulty(CharChoice::Difficult::HARD);
    if (Input::GetKeyDown(KeyCode::N)) SetDifficulty(CharChoice::Difficult::EASY);
    // The values fill Blows by position, so they must keep the order of its fields.
    BenchControls::StrikeNearest(*hero, {hitDamage, instantDamage, stunTime, stunForce});
}

void GondraBench::Reflect(Fields<GondraBench>& f) {
    f("bays", &GondraBench::bays);
    f("hitDamage", &GondraBench::hitDamage);
    f("instantDamage", &GondraBench::instantDamage);
    f("stunTime", &GondraBench::stunTime);
    f("stunForce", &GondraBench::stunForce);
}
REGISTER_COMPONENT(GondraBench);
