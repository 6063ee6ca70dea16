/*
 * Draws a Sildraboss's lives as heart cells and can hide the bar. Awake collects the cells and
 * finds the boss. Refresh reads the lives at the moment of the call, so the count has to change
 * first.
 */
#include "legacy/Sildraboslivebarr.h"

#include "legacy/Cells.h"
#include "legacy/Sildraboss.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"

namespace legacy {

void Sildraboslivebarr::Awake() {
    FillCells(hearts, *transform());
    monsterr = FindObjectOfType<Sildraboss>(true);
}

void Sildraboslivebarr::Refresh() {
    Log::Info("blabla");
    // A boss already gone leaves its bar as it was.
    if (monsterr) ShowCells(hearts, monsterr->lives);
}

void Sildraboslivebarr::oflivebarr() {
    // Awake does not fill oflivebar, so hiding does nothing where none was assigned.
    if (oflivebar) oflivebar->SetActive(false);
}

void Sildraboslivebarr::Reflect(Fields<Sildraboslivebarr>& f) {
    f("hearts", &Sildraboslivebarr::hearts);
    f("monsterr", &Sildraboslivebarr::monsterr);
    f("oflivebar", &Sildraboslivebarr::oflivebar);
    f.Method("Refresh", &Sildraboslivebarr::Refresh);
    f.Method("oflivebarr", &Sildraboslivebarr::oflivebarr);
}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::Sildraboslivebarr, "Sildraboslivebarr");
