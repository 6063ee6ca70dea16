#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// How an area reacts: on entering and leaving, or by standing for the area the hero may use.
enum class ReactionType { ENTER = 0, TRIGGER = 1 };
REFLECT_ENUM(ReactionType, ENTER, TRIGGER);

// Whom an area reacts to: the hero, enemies, or anything.
enum class ReactionLayer { PLAYER = 0, ENEMY = 1, ALL = 2 };
REFLECT_ENUM(ReactionLayer, PLAYER, ENEMY, ALL);

// Base of the areas that react when the hero or an enemy enters and leaves them.
class Interactable : public Behaviour {
public:
    ReactionType type = ReactionType::ENTER;
    ReactionLayer layer = ReactionLayer::PLAYER;

    // The trigger-type area the hero stands in, if any.
    static inline Ref<Interactable> inUse;

    virtual void OnReactionEnter() {}
    virtual void OnReactionExit() {}

    static void Reflect(Fields<Interactable>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;

private:
    bool Accepts(Collider2D* other) const;
};
