#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

// Level designers' show-and-hide helpers, texture scrollers and plain tags.

// Activates its objects one at a time, `time` apart, then goes.
class LateAwakeObjects : public Behaviour {
public:
    std::vector<Ref<GameObject>> objects;
    float time = 0;
    float delay = 0;
    static void Reflect(Fields<LateAwakeObjects>& f);

protected:
    void Awake() override;
    void Update() override;
};

class HideAfterTime : public Behaviour {
public:
    float time = 2;
    void Hide();
    static void Reflect(Fields<HideAfterTime>& f);

protected:
    void OnEnable() override;
};

class PrevEnabled : public Behaviour {
public:
    Ref<GameObject> enableObject;
    using Behaviour::SetEnabled;
    void SetEnabled();
    static void Reflect(Fields<PrevEnabled>& f);
};

class OffsetScroller : public Behaviour {
public:
    float scrollSpeed = 0.5f;
    Ref<SpriteRenderer> rend;
    static void Reflect(Fields<OffsetScroller>& f);

protected:
    void Awake() override;
    void Update() override;
};

// The same for an interface image; images draw without a texture offset, so it only keeps the value.
class UIOffsetScroller : public Behaviour {
public:
    float scrollSpeed = 0.5f;
    Ref<Image> rend;
    Vector2 offset;
    static void Reflect(Fields<UIOffsetScroller>& f);

protected:
    void Awake() override;
    void Update() override;
};

class LightMarker : public Behaviour {
public:
    static void Reflect(Fields<LightMarker>& f);
};

class FreezeScale : public Behaviour {
public:
    static void Reflect(Fields<FreezeScale>& f);
};

class PermsUnlock : public Behaviour {
public:
    static void Reflect(Fields<PermsUnlock>& f);
};
