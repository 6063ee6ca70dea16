#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/ReflectDecl.h"

class GameObject;
class SaveableObject;

// The first snapshot keeper, kept for old levels: "testsave.xml", with the hero's coins and energy.
// Nothing registers with it, so a restore only adds the recorded objects.
class GameHelper1 : public Behaviour {
public:
    Ref<GameObject> stena;  // the level's wall-and-platform switch
    std::string path;
    std::vector<Ref<SaveableObject>> objects;

    // R restores the file; players may bind R, so only a development run listens to it.
    static inline bool developerSwitch = false;

    // The hero as this keeper sees it; the hero and the level world set these. Absent: no hero.
    static inline std::function<std::optional<int>()> heroCoins;
    static inline std::function<std::optional<float>()> heroEnergy;
    static inline std::function<void(int)> setHeroCoins;
    static inline std::function<void(float)> setHeroEnergy;
    static inline std::function<void()> hideWallSwitch;  // hides the scene's first wall-and-platform switch

    void Awake() override;
    void Update() override;
    void Save();
    void Load();

    static constexpr const char* kFileName = "testsave.xml";
    static void Reflect(Fields<GameHelper1>& f);
};
