/*
 * Lowers the z angle by frame time, so 0.02 seconds gives 0.6 degrees at any frame rate.
 */
#include "ui/UIRotator.h"

#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void UIRotator::Update() {
    Vector3 e = transform()->localEulerAngles();
    transform()->SetLocalEulerAngles({0, 0, e.z - 30 * Time::deltaTime()});
}

void UIRotator::Reflect(Fields<UIRotator>& /*f*/) {}
REGISTER_COMPONENT(UIRotator);
