#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"

// A frame animator for scenery: steps through sprites near the hero while the game runs.
class SmartAnimator : public Behaviour {
public:
    float frameTime = 0.2f;
    float _frameTime = 0;
    std::vector<std::string> sprites;
    bool circled = true;
    int curIndex = 0;
    Ref<SpriteRenderer> spRenderer;

    static void Reflect(Fields<SmartAnimator>& f);

protected:
    void Start() override;
    void FixedUpdate() override;
};

// Cycles a line's texture at a steady rate.
class SmartMaterial : public Behaviour {
public:
    std::vector<std::string> textures;
    Ref<LineRenderer> renderer;
    float setTime = 1;
    float _setTime = 0;
    int INDEX = 0;

    static void Reflect(Fields<SmartMaterial>& f);

protected:
    void FixedUpdate() override;
};
