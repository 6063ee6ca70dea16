#pragma once
#include <string>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/render/SpriteRenderer.h"

// Level designers' transform helpers: pin, follow and randomise.

// Pins chosen axes of the world position at start, and every physics step with `prolongedAction`.
class FreezePosition : public Behaviour {
public:
    bool prolongedAction = false;
    bool freezeX = false, freezeY = false, freezeZ = false;
    Vector3 position;
    static void Reflect(Fields<FreezePosition>& f);

protected:
    void Start() override;
    void FixedUpdate() override;
};

class FreezeRotation : public Behaviour {
public:
    bool prolongedAction = false;
    bool freezeX = false, freezeY = false, freezeZ = false;
    Vector3 rotation;
    static void Reflect(Fields<FreezeRotation>& f);

protected:
    void Start() override;
    void FixedUpdate() override;
};

// Keeps the object beside the hero, on the side he faces.
class FreezeOffset : public Behaviour {
public:
    Vector2 position;
    static void Reflect(Fields<FreezeOffset>& f);

protected:
    void Update() override;
};

// Once `target` is gone, removes `component` (the first behaviour of the object named) and itself.
class DestroyIfNotExist : public Behaviour {
public:
    Ref<GameObject> target;
    Ref<Behaviour> component;
    static void Reflect(Fields<DestroyIfNotExist>& f);

protected:
    void FixedUpdate() override;
};

class RandomPosition : public Behaviour {
public:
    bool randomX = false, randomY = false, randomZ = false;
    Vector3 fromPosition, ToPosition;
    static void Reflect(Fields<RandomPosition>& f);

protected:
    void Start() override;
};

class RandomRotation : public Behaviour {
public:
    bool randomX = false, randomY = false, randomZ = false;
    Vector3 fromRotation, ToRotation;
    static void Reflect(Fields<RandomRotation>& f);

protected:
    void Start() override;
};

class RandomScale : public Behaviour {
public:
    bool randomX = false, randomY = false, randomZ = false;
    Vector3 fromScale, ToScale;
    static void Reflect(Fields<RandomScale>& f);

protected:
    void Start() override;
};

// Shows one of its sprites, never the last of two or more.
class RandomSprite : public Behaviour {
public:
    Ref<SpriteRenderer> spriteRenderer;
    std::vector<std::string> sprites;
    static void Reflect(Fields<RandomSprite>& f);

protected:
    void Awake() override;
};
