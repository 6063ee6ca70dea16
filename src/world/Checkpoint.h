#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "world/HeroContact.h"

class GameHelper;

// A trigger that brings the level statistics, the level snapshot and the respawn point up to date each time
// the hero enters it.
class Checkpoint : public Behaviour {
public:
    Ref<GameHelper> gameHelper;  // the scene's snapshot keeper, looked up at creation

    static void Reflect(Fields<Checkpoint>& f);

protected:
    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;

private:
    HeroEntries entries;
};
