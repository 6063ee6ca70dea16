#include "world/OneCoin.h"

#include "hero/Hero.h"
#include "level/UILevelInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

void OneCoin::Awake() {
    overall_layer_counter(overall_layer_counter() + 1);
    // Neighbouring coins overlap; the stagger keeps their outlines from flickering. The whole coin moves up
    // together, so its shine stays above its own face and is not covered by it.
    for (SpriteRenderer* sr : GetComponentsInChildren<SpriteRenderer>(true))
        sr->sortingOrder += overall_layer;
}

void OneCoin::OnTriggerEnter2D(Collider2D* other) {
    Character* hero = Hero::Active();
    if (inited || !other || !hero || other->gameObject() != Hero::ObjectOf(hero)) return;
    inited = true;
    UILevelInfo::AddData(Tally::coins, 1);
    Hero::AddCoins(hero, 1);
    Hero::SetSound(hero, 0, "Coins", false, 1);
    Destroy(gameObject());
}

void OneCoin::Reflect(Fields<OneCoin>& f) { f.State("inited", &OneCoin::inited); }
REGISTER_COMPONENT(OneCoin);
