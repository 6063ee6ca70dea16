/*
 * Maps the hero's x to a background x on each fixed step. Start fills in missing references and
 * takes the rectangle's placed x as xOffset, which OffsetFor scales. FixedUpdate does nothing
 * until both references are there.
 */
#include "world/ParallaxBackground.h"

#include "hero/Character.h"
#include "platform/base/Mathf.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

void ParallaxBackground::Start() {
    startPosition = {0, 0, 0};
    endPosition = {400, 0, 0};
    if (!target) target = FindObjectOfType<Character>();
    if (!rect) rect = dynamic_cast<RectTransform*>(transform());
    if (rect) xOffset = rect->anchoredPosition.x;
}

float ParallaxBackground::OffsetFor(float x) const {
    // Progress in percent, held to 0..100. With the 0..400 span from Start, x = 100 gives p = 25,
    // and an xOffset of 410 then yields 410 - 8.2 * 25 = 205.
    float p = Mathf::Clamp((x - startPosition.x) / ((endPosition.x - startPosition.x) / 100), 0.f, 100.f);
    // The second half starts a whole offset further left: the two halves do not join.
    if (p < 50) return xOffset - xOffset / 50 * p;
    return -(xOffset / 50 * p);
}

void ParallaxBackground::FixedUpdate() {
    if (!target || !rect) return;
    rect->anchoredPosition.x = OffsetFor(target->transform()->position().x);
}

void ParallaxBackground::Reflect(Fields<ParallaxBackground>& f) {
    f.State("startPosition", &ParallaxBackground::startPosition);
    f.State("endPosition", &ParallaxBackground::endPosition);
    f("xOffset", &ParallaxBackground::xOffset);
    f("target", &ParallaxBackground::target);
    f("rect", &ParallaxBackground::rect);
}
REGISTER_COMPONENT(ParallaxBackground);
