/*
 * Polls the boss's auraID each fixed step and, when it changes, activates the object at that index
 * and deactivates the others among the first three.
 */
#include "enemies/bosses/LomisaAuraSwitch.h"

#include "enemies/bosses/BossLomisa.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/services/Device.h"

void LomisaAuraSwitch::Awake() {
    if (Device::IsAndroid()) gameObject()->SetActive(false);
}

void LomisaAuraSwitch::FixedUpdate() {
    BossLomisa* boss = BossLomisa::bossLomisa.get();
    if (!boss || boss->auraID == lastAuraID) return;
    // Stored before the range check, so an ID outside 0 to 2 leaves the decorations as they were.
    lastAuraID = boss->auraID;
    if (lastAuraID < 0 || lastAuraID > 2) return;
    for (size_t i = 0; i < auraObjects.size() && i < 3; ++i)
        if (auraObjects[i]) auraObjects[i]->SetActive(int(i) == lastAuraID);
}

void LomisaAuraSwitch::Reflect(Fields<LomisaAuraSwitch>& f) {
    f("auraObjects", &LomisaAuraSwitch::auraObjects);
    f("lastAuraID", &LomisaAuraSwitch::lastAuraID);
}
REGISTER_COMPONENT(LomisaAuraSwitch);
