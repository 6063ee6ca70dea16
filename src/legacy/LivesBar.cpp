#include "legacy/LivesBar.h"

#include "hero/Character.h"
#include "legacy/Cells.h"
#include "legacy/Character2.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"

namespace legacy {

void LivesBar::Awake() {
    FillCells(hearts, *transform());
    character = Character::activeCharacter.get();
}

// The bar follows the legacy hero's lives, so a hit or a shot shows on it.
void LivesBar::Refresh() {
    if (auto* hero = FindObjectOfType<Character2>(true)) ShowCells(hearts, hero->lives);
}

void LivesBar::Reflect(Fields<LivesBar>& f) {
    f("hearts", &LivesBar::hearts);
    f("character", &LivesBar::character);
    f.Method("Refresh", &LivesBar::Refresh);
}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::LivesBar, "LivesBar");
