#include "legacy/EnergysBar.h"

#include "hero/Character.h"
#include "legacy/Cells.h"
#include "legacy/Character2.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"

namespace legacy {

void EnergysBar::Awake() {
    FillCells(Energys, *transform());
    character = Character::activeCharacter.get();
}

// The bar follows the legacy hero's energys, so a hit or a shot shows on it.
void EnergysBar::Refresh() {
    if (auto* hero = FindObjectOfType<Character2>(true)) ShowCells(Energys, hero->energys);
}

void EnergysBar::Reflect(Fields<EnergysBar>& f) {
    f("Energys", &EnergysBar::Energys);
    f("character", &EnergysBar::character);
    f.Method("Refresh", &EnergysBar::Refresh);
}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::EnergysBar, "EnergysBar");
