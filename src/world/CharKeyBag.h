#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// The level's bag of key ids, in pick-up order; it lives as long as the level scene.
class CharKeyBag : public Behaviour {
public:
    std::vector<std::string> keys;

    static inline Ref<CharKeyBag> keyBag;

    static bool HasKey(const std::string& key);
    static void AddKey(const std::string& key);

    static void Reflect(Fields<CharKeyBag>& f);

protected:
    void Awake() override;
};
