#pragma once
#include <vector>

#include "hero/CharChoice.h"
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Transform.h"

// The level's set-up: the running difficulty and its set of objects, the hero on the spawn point, the
// first snapshot, the death tracker and the spawn portal.
class CharHandler : public Behaviour {
public:
    static inline Ref<CharHandler> charHandler;

    CharChoice::Char levelCharacter = CharChoice::Char::TALVEK;
    bool showControlls = false;
    std::vector<Ref<GameObject>> easyHook;
    std::vector<Ref<GameObject>> hardHook;
    Vector2 startPosition;
    Ref<Transform> spawnPoint;
    CharChoice::Difficult currentDif = CharChoice::Difficult::EASY;
    bool useDefault = false;
    CharChoice::Difficult diffDefault = CharChoice::Difficult::EASY;

    Vector2 getSpawn() const;

    static void HideLevel();
    static void ShowLevel();

    static void Reflect(Fields<CharHandler>& f);

protected:
    void Awake() override;

private:
    static void SetHooks(bool active);
};
