/*
 * Loads the settings at Start and activates one of two objects: language id 0 picks Eng, any other
 * value Rus. The object not picked is left as it was.
 */
#include "ui/SwitcherLangwichObject.h"

#include "platform/core/Reflect.h"
#include "services/settings/SettingsPackage.h"

void SwitcherLangwichObject::Start() {
    data = SettingsPackage::Load();
    if (data.lang != 0) {
        if (Rus) Rus->SetActive(true);
    } else {
        if (Eng) Eng->SetActive(true);
    }
}

void SwitcherLangwichObject::Reflect(Fields<SwitcherLangwichObject>& f) {
    f("Eng", &SwitcherLangwichObject::Eng);
    f("Rus", &SwitcherLangwichObject::Rus);
}
REGISTER_COMPONENT(SwitcherLangwichObject);
