/*
 * Shows a Boss's lives as heart cells: Awake collects the cells and finds the boss, Refresh
 * redraws on request, and oflivebarr hides the linked object.
 */
#include "legacy/LiveBarr.h"

#include "legacy/Boss.h"
#include "legacy/Cells.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"

namespace legacy {

void LiveBarr::Awake() {
    FillCells(hearts, *transform());
    // Refresh does not search again, so a boss that appears later goes unshown unless this field
    // is set elsewhere.
    monsterr = FindObjectOfType<Boss>(true);
}

void LiveBarr::Refresh() {
    Log::Info("blabla");
    // A boss already gone leaves its bar as it was.
    if (monsterr) ShowCells(hearts, monsterr->lives);
}

void LiveBarr::oflivebarr() {
    if (oflivebar) oflivebar->SetActive(false);
}

void LiveBarr::Reflect(Fields<LiveBarr>& f) {
    f("hearts", &LiveBarr::hearts);
    f("monsterr", &LiveBarr::monsterr);
    f("oflivebar", &LiveBarr::oflivebar);
    f.Method("Refresh", &LiveBarr::Refresh);
    f.Method("oflivebarr", &LiveBarr::oflivebarr);
}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::LiveBarr, "LiveBarr");
