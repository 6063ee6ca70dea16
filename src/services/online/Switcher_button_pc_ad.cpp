/*
 * Sets up a button once, in Start, from its two flags and the device type. IsPC and isandroid both
 * return true, so the flags PC and android alone decide which branches run.
 */
#include "services/online/Switcher_button_pc_ad.h"

#include "platform/animation/Animator.h"
#include "platform/core/Reflect.h"
#include "platform/services/Device.h"

REGISTER_COMPONENT(Switcher_button_pc_ad);

void Switcher_button_pc_ad::Reflect(Fields<Switcher_button_pc_ad>& f) {
    f("off_", &Switcher_button_pc_ad::off_);
    f("PC", &Switcher_button_pc_ad::PC);
    f("android", &Switcher_button_pc_ad::android);
}

void Switcher_button_pc_ad::Start() {
    bool phone = Device::IsAndroid();
    if (phone && off_) off_->SetActive(false);
    Animator* animator = gameObject()->GetComponent<Animator>();
    if (PC && IsPC()) {
        gameObject()->SetActive(true);
        if (animator) animator->SetEnabled(true);
    }
    // Must follow the PC branch: with both flags set on a phone, the animator is enabled above and
    // this turns it off again.
    if (android && isandroid()) {
        gameObject()->SetActive(true);
        if (phone && animator) animator->SetEnabled(false);
    }
}
