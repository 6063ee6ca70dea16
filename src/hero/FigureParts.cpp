/*
 * Copies the body sprite's facing and colour to the part sprites, once in Awake and then in each
 * LateUpdate. Both are compared first, so nothing is written while they match.
 */
#include "hero/FigureParts.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

void FigureParts::Awake() {
    if (!body) body = GetComponent<SpriteRenderer>();
    if (!parts) return;
    // Collected once, so sprites added under parts later are not tinted.
    for (SpriteRenderer* s : parts->gameObject()->GetComponentsInChildren<SpriteRenderer>(true))
        drawn_.emplace_back(s);
    Follow();
}

void FigureParts::LateUpdate() { Follow(); }

void FigureParts::Follow() {
    if (!body || !parts) return;
    // Turned about the vertical axis, the parts keep the poses the animator gives them, mirrored.
    if (body->flipX != mirrored_ || parts->localEulerAngles().y != (mirrored_ ? 180.f : 0.f)) {
        // Also reached when something else has turned the parts: the angle is put back though
        // flipX is unchanged.
        mirrored_ = body->flipX;
        parts->SetLocalEulerAngles({0, mirrored_ ? 180.f : 0.f, 0});
    }
    Color c = body->color;
    if (c.r == tint_.r && c.g == tint_.g && c.b == tint_.b && c.a == tint_.a) return;
    tint_ = c;
    for (auto& s : drawn_)
        if (s) s->color = c;
}

void FigureParts::Reflect(Fields<FigureParts>& f) {
    f("body", &FigureParts::body);
    f("parts", &FigureParts::parts);
}
REGISTER_COMPONENT(FigureParts);
