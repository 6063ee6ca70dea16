/*
 * Hides the notice on waking if the value stored under SaveKey is 1; Ok stores that 1 and hides it
 * at once. SaveKey is a reflected field, so a new key with nothing stored brings the notice back.
 */
#include "ui/PrivacyPolicy.h"

#include "platform/core/Reflect.h"
#include "platform/services/Device.h"
#include "platform/storage/Prefs.h"

void PrivacyPolicy::Awake() {
    if (Prefs::GetInt(SaveKey) == 1) gameObject()->SetActive(false);
}

void PrivacyPolicy::OpenPrivacyPolicy() { Device::OpenURL(PrivacyPolicyUrl); }

void PrivacyPolicy::Ok() {
    Prefs::SetInt(SaveKey, 1);
    gameObject()->SetActive(false);
}

void PrivacyPolicy::Reflect(Fields<PrivacyPolicy>& f) {
    f("SaveKey", &PrivacyPolicy::SaveKey);
    f("PrivacyPolicyUrl", &PrivacyPolicy::PrivacyPolicyUrl);
    f.Method("OpenPrivacyPolicy", &PrivacyPolicy::OpenPrivacyPolicy);
    f.Method("Ok", &PrivacyPolicy::Ok);
}
REGISTER_COMPONENT(PrivacyPolicy);
