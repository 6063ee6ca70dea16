/*
 * Answers contacts on the guard with an effect and a block sound. Trigger contacts are filtered
 * down to shots and pass a timer that FixedUpdate runs down, while PushSound goes straight to
 * Block.
 */
#include "hero/spells/ShieldHandler.h"

#include "enemies/Enemy.h"
#include "enemies/IgnoreShield.h"
#include "hero/Character.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "world/Destructable.h"
#include "world/yronotmobof.h"

void ShieldHandler::Reflect(Fields<ShieldHandler>& f) {
    f("effect", &ShieldHandler::effect);
    f("character", &ShieldHandler::character);
    f.State("effectorTime", &ShieldHandler::effectorTime);
}
REGISTER_COMPONENT(ShieldHandler);

namespace {
// Hazard movers and chain links live with the level world; they are told apart by their registered names.
bool CarriesType(const GameObject& go, std::string_view name) {
    // A component without a registered type is skipped, not treated as a match.
    for (const auto& c : go.components())
        if (const TypeInfo* t = TypeRegistry::Get().Find(*c); t && t->name == name) return true;
    return false;
}
}  // namespace

// Zero still holds contacts back, as the trigger needs a negative value; the first FixedUpdate
// with time passed opens it.
void ShieldHandler::OnEnable() { effectorTime = 0; }

void ShieldHandler::FixedUpdate() { effectorTime -= Time::deltaTime(); }

void ShieldHandler::Block(Vector3 point) {
    // The effect takes on this object's local scale. Without a template only the visual is left
    // out and the sound still plays.
    if (effect)
        if (GameObject* e = Instantiate(effect, point))
            e->transform()->SetLocalScale(transform()->localScale());
    if (character) character->SetSound(0, "ShieldBlock", false, 0);
}

void ShieldHandler::PushSound(Vector3 point) { Block(point); }

void ShieldHandler::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject* go = other->gameObject();
    // Only enemy shots count: not enemies themselves, hazards, props or chains.
    if (!go->CompareTag("Monster") || go->GetComponent<IgnoreShield>() || go->GetComponent<Enemy>() ||
        go->GetComponent<yronotmobof>() || go->GetComponent<Destructable>() ||
        CarriesType(*go, "SmoothMoving") || CarriesType(*go, "ChainHook"))
        return;
    // Matches part of a name: with a hero called "Hero", an object called "HeroShot" is ignored.
    if (character && go->name.find(character->gameObject()->name) != std::string::npos) return;
    if (effectorTime >= 0) return;
    // After a block the timer must fall from 1 to below zero, so contacts in the next second stay
    // silent.
    effectorTime = 1;
    Block(other->transform()->position());
}
