/*
 * Tints a sprite and brings it back to white, using one coroutine and a countdown. StartBlink
 * replaces a running blink and sets the countdown; the blinking loop has no end of its own, so
 * FixedUpdate has to stop it. Once dead is set, StartBlink refuses new blinks.
 */
#include "hero/ColorBlink.h"

#include "platform/core/Codecs.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void ColorBlink::Awake() {
    // A sprite that is already assigned is kept.
    if (!sprite) sprite = GetComponent<SpriteRenderer>();
}

void ColorBlink::SetColor(Color c) {
    if (sprite) sprite->color = c;
}

void ColorBlink::StartBlink(Color tint, BlinkType type) {
    if (dead) return;
    // Without this the old loop would go on writing its own tint between the colours of the new
    // one.
    StopCoroutine(blinks);
    SetColor(Color::white());
    blinks = StartCoroutine(Blink(tint));
    // With the default blinkRate of 1 this gives one second of tint and then 0.8 of white before
    // the stop.
    blinkTime = 1.8f;
    activeType = type;
}

void ColorBlink::BlinkLikeDamage() { StartBlink(damageColor, BlinkType::Damage); }

void ColorBlink::BlinkLikeImmortal() { StartBlink(immortalColor, BlinkType::Immortal); }

void ColorBlink::BlinkLikeDied() {
    activeType = BlinkType::None;
    dead = true;
    StopCoroutine(blinks);
    SetColor(Color::white());
    blinks = StartCoroutine(FadeOut());
}

// blinkRate is the length of each phase, so a smaller value blinks faster.
Routine ColorBlink::Blink(Color tint) {
    while (true) {
        SetColor(tint);
        co_await WaitForSeconds(blinkRate);
        SetColor(Color::white());
        co_await WaitForSeconds(blinkRate);
    }
}

Routine ColorBlink::FadeOut() {
    Color c = sprite ? sprite->color : Color::white();
    const Color target{0, 0, 0, 0.1f};
    co_await WaitForSeconds(1.4f);
    while (true) {
        float dr = c.r - target.r, dg = c.g - target.g, db = c.b - target.b, da = c.a - target.a;
        if (dr * dr + dg * dg + db * db + da * da >= 1e-10f) {
            c = Color::Lerp(c, target, 0.05f);
            SetColor(c);
        }
        co_await WaitForSeconds(0.05f);
    }
}

void ColorBlink::FixedUpdate() {
    blinkTime -= Time::deltaTime();
    if (blinkTime < 0) {
        activeType = BlinkType::None;
        blinkTime = 0;
        // The stop can fall in a tinted phase, so white is set explicitly afterwards.
        StopCoroutine(blinks);
        SetColor(Color::white());
    }
}

void ColorBlink::Reflect(Fields<ColorBlink>& f) {
    f("activeType", &ColorBlink::activeType);
    f("damageColor", &ColorBlink::damageColor);
    f("immortalColor", &ColorBlink::immortalColor);
    f("blinkRate", &ColorBlink::blinkRate);
    f("blinkTime", &ColorBlink::blinkTime);
    f("sprite", &ColorBlink::sprite);
    f("dead", &ColorBlink::dead);
    f.Method("BlinkLikeDamage", &ColorBlink::BlinkLikeDamage);
    f.Method("BlinkLikeImmortal", &ColorBlink::BlinkLikeImmortal);
    f.Method("BlinkLikeDied", &ColorBlink::BlinkLikeDied);
}
REGISTER_COMPONENT(ColorBlink);
