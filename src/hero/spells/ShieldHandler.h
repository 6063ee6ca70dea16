#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "platform/physics/Collider2D.h"

class Character;

// The guard object's contact side: shows a block effect and sounds when enemy shots or blows meet it.
class ShieldHandler : public Behaviour {
public:
    Template effect;
    Ref<Character> character;
    float effectorTime = 0;

    // An enemy blow stopped by the guard at this point; no rate limit.
    void PushSound(Vector3 point);

    static void Reflect(Fields<ShieldHandler>& f);

protected:
    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void Block(Vector3 point);
};
