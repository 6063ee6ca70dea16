/*
 * Builds a number from glyph objects added as children one by one, holds it at a point and takes
 * it down on two timers. Glyphs must be added before the colour is applied, since tinting reaches
 * only the renderers present at that moment. Update rewrites the world position each frame, so a
 * frame is moved by changing position.
 */
#include "ui/UIDamageFrame.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/base/Random.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"

void UIDamageFrame::Awake() {
    if (!rect) rect = transform();
}

void UIDamageFrame::ApplyNumber(const Template& objNum) {
    if (!objNum) return;
    GameObject* glyph = Instantiate(objNum, transform());
    if (!glyph) return;
    glyph->transform()->SetLocalScale({1, 1, 1});
    Center();
}

// The row is centred on the frame, so a number stands over the point it was created for.
void UIDamageFrame::Center() {
    Transform* t = transform();
    int n = t->childCount();
    // Three glyphs at an advance of 40 land on -40, 0 and 40; two land on -20 and 20.
    for (int i = 0; i < n; ++i)
        t->GetChild(i)->SetLocalPosition({(float(i) - float(n - 1) / 2) * glyphAdvance, 0, 0});
}

void UIDamageFrame::ApplyColor(Color tint) {
    color = tint;
    for (SpriteRenderer* r : GetComponentsInChildren<SpriteRenderer>(true)) r->color = tint;
}

void UIDamageFrame::ApplyPosition(Vector2 pos) { position = pos; }

void UIDamageFrame::RemoveAll() {
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* a = t->GetChild(i)->gameObject()->GetComponent<Animator>())
            a->Play("RemoveAnimation_" + std::to_string(Random::Range(1, 5)), 0, 0);
}

void UIDamageFrame::DestroyAll() { Destroy(gameObject()); }

void UIDamageFrame::Extent(Vector2& lowerLeft, Vector2& upperRight) const {
    Transform* t = transform();
    // A square of one advance stands in until a renderer is found; the first one's sprite size
    // then serves for the whole row.
    Vector2 glyph{glyphAdvance, glyphAdvance};
    for (SpriteRenderer* r : GetComponentsInChildren<SpriteRenderer>(true)) {
        glyph = Sprites::Find(r->sprite).size;
        break;
    }
    // The frame's scale must be set before this call, or the box comes out in the wrong size.
    float scale = std::abs(t->lossyScale().x);
    int n = t->childCount();
    // Three glyphs 40 wide at scale 0.01 give (2 * 40 + 40) * 0.01 / 2 = 0.6. The max keeps an
    // empty row at one glyph's width.
    float half = (float(std::max(n - 1, 0)) * glyphAdvance + glyph.x) * scale / 2;
    float halfHeight = glyph.y * scale / 2;
    lowerLeft = {position.x - half, position.y - halfHeight};
    upperRight = {position.x + half, position.y + halfHeight};
}

void UIDamageFrame::Update() {
    if (rect) rect->SetPosition({position.x, position.y, 0});
}

void UIDamageFrame::FixedUpdate() {
    float dt = Time::deltaTime();
    removeTime -= dt;
    destroyTime -= dt;
    // removeTime goes on falling below zero, so the flag keeps the animations from restarting on
    // each step.
    if (removeTime <= 0 && !isCallToRemove) {
        isCallToRemove = true;
        RemoveAll();
    }
    if (destroyTime <= 0) {
        DestroyAll();
        // A disabled frame is also skipped when new numbers look for free space.
        SetEnabled(false);
    }
}

void UIDamageFrame::Reflect(Fields<UIDamageFrame>& f) {
    f("rect", &UIDamageFrame::rect);
    f("removeTime", &UIDamageFrame::removeTime);
    f("destroyTime", &UIDamageFrame::destroyTime);
    f("isCallToRemove", &UIDamageFrame::isCallToRemove);
    f("color", &UIDamageFrame::color);
    f("position", &UIDamageFrame::position);
    f("glyphAdvance", &UIDamageFrame::glyphAdvance);
}
REGISTER_COMPONENT(UIDamageFrame);
