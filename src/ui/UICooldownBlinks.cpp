/*
 * Turns the number in a cooldown label into an image fill. Enabling reads the label once; each
 * frame then counts down from that value.
 */
#include "ui/UICooldownBlinks.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void UICooldownBlinks::Reflect(Fields<UICooldownBlinks>& f) {
    f("filler", &UICooldownBlinks::filler);
    f("cooldownImage", &UICooldownBlinks::cooldownImage);
    f("cooldownText", &UICooldownBlinks::cooldownText);
    f.State("tickCounter", &UICooldownBlinks::tickCounter);
    f.State("fillCounter", &UICooldownBlinks::fillCounter);
}
REGISTER_COMPONENT(UICooldownBlinks);

void UICooldownBlinks::OnEnable() {
    if (filler && cooldownImage) filler->sprite = cooldownImage->sprite;
    // A label that is not a number counts as no cooldown.
    float seconds = cooldownText ? std::strtof(cooldownText->text.c_str(), nullptr) : 0.f;
    tickCounter = seconds;
    fillCounter = seconds;
}

void UICooldownBlinks::Update() {
    fillCounter -= Time::deltaTime();
    if (!filler) return;
    // With tickCounter 8 and fillCounter 2 the fill is (8 - 2) / 8 = 0.75. A zero length counts as
    // full, which also avoids dividing by zero.
    float fill = tickCounter == 0 ? 1.f : (tickCounter - fillCounter) / tickCounter;
    filler->fillAmount = std::clamp(fill, 0.f, 1.f);
}
