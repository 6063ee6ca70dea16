#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Transform.h"

// A key lying in the level: the hero's touch puts its id into the level's key bag.
class Key : public Behaviour {
public:
    std::string key_id;
    bool useHandlyCamera = true;
    Ref<Transform> targetForCamera;
    float speed = 6;
    float pause = 2;
    Ref<GameObject> handlyCamera;  // the fly-by this one made

    static void Reflect(Fields<Key>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    bool taken_ = false;
};
