/*
 * Copies a colour from one sprite to another every frame. Awake fills in the references that were
 * left empty.
 */
#include "world/AlphaToAlpha.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

void AlphaToAlpha::Awake() {
    // The default source is the grandparent's renderer, not the direct parent's.
    if (!parent)
        if (Transform* p = transform()->parent(); p && p->parent())
            parent = p->parent()->GetComponent<SpriteRenderer>();
    if (!current) current = GetComponent<SpriteRenderer>();
}

void AlphaToAlpha::Update() {
    // Without a source only this component goes; the sprite stays with its last colour.
    if (!parent) {
        Destroy(this);
        return;
    }
    if (!current) return;
    Color c = parent->color;
    if (onlyAlpha) {
        current->color.a = c.a;
    } else {
        current->color = c;
    }
}

void AlphaToAlpha::Reflect(Fields<AlphaToAlpha>& f) {
    f("parent", &AlphaToAlpha::parent);
    f("current", &AlphaToAlpha::current);
    f("onlyAlpha", &AlphaToAlpha::onlyAlpha);
}
REGISTER_COMPONENT(AlphaToAlpha);
