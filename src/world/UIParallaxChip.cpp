/*
 * Places background pieces and copies texture offsets between sprites. Start puts one instance of
 * preff at the chip's snap point, under this object's own parent, and does nothing when a
 * reference is unset. The offset copy runs on every Update.
 */
#include "world/UIParallaxChip.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

void UIParallaxChip::Reflect(Fields<UIParallaxChip>& f) { f("snapPoint", &UIParallaxChip::snapPoint); }
REGISTER_COMPONENT(UIParallaxChip);

void UiParallaxDebug::Start() {
    if (!parallax || !parallax->snapPoint || !preff) return;
    if (GameObject* piece = Instantiate(preff, parallax->snapPoint->position(), {}, transform()->parent()))
        piece->transform()->SetLocalScale({1, 1, 1});
}
void UiParallaxDebug::Reflect(Fields<UiParallaxDebug>& f) {
    f("parallax", &UiParallaxDebug::parallax);
    f("preff", &UiParallaxDebug::preff);
}
REGISTER_COMPONENT(UiParallaxDebug);

void UIMatOffsetToOffset::Update() {
    // The value is read from target and written to current, not the other way round.
    if (target && current) current->material.mainTextureOffset = target->material.mainTextureOffset;
}
void UIMatOffsetToOffset::Reflect(Fields<UIMatOffsetToOffset>& f) {
    f("target", &UIMatOffsetToOffset::target);
    f("current", &UIMatOffsetToOffset::current);
}
REGISTER_COMPONENT(UIMatOffsetToOffset);
