#include "legacy/Firemonster.h"

#include "hero/Character.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"

namespace legacy {

void Firemonster::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !other->GetComponent<Character>()) return;
    if (Character* hero = Character::activeCharacter.get()) hero->CutHealth(1, true);
    if (firemonstr) {
        firemonstr->SetActive(false);
        firemonstr->SetActive(true);
    }
}

void Firemonster::Reflect(Fields<Firemonster>& f) {
    f.Base<Unit>();
    f("firemonstr", &Firemonster::firemonstr);
    f("ybietsa", &Firemonster::ybietsa);
}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::Firemonster, "Firemonster");
