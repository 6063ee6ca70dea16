#pragma once
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

class Collider2D;

// Objects that remove themselves on a touch or after a while, objects gone for good once the player dealt
// with them (a preference key chosen per object), and objects kept for one difficulty or one platform.

class avtosestroy : public Behaviour {
public:
    static void Reflect(Fields<avtosestroy>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

// Gone `time` after start; each touch schedules the removal again, the earlier one still standing.
class ondestroytime : public Behaviour {
public:
    float time = 0;
    static void Reflect(Fields<ondestroytime>& f);

protected:
    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;
};

class Ondestroytime2 : public Behaviour {
public:
    float time = 0;
    static void Reflect(Fields<Ondestroytime2>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

// A prop that a shot (of one name, when set) knocks down and removes.
class triggerdestroy : public Behaviour {
public:
    float time = 0;
    std::optional<std::string> bulletName;  // none: any shot
    void DebugInvoke();
    void destroy();
    static void Reflect(Fields<triggerdestroy>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

class DestroyObject : public Behaviour {
public:
    Ref<GameObject> destro;
    static void Reflect(Fields<DestroyObject>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

class DestoyByPreffs : public Behaviour {
public:
    std::string prefLink;
    static void Reflect(Fields<DestoyByPreffs>& f);

protected:
    void OnEnable() override;
};

class TotalDestroy : public Behaviour {
public:
    std::string link;
    // Marks the object gone for good; it stays until the level is next loaded.
    void DestroyByTotal();
    static void Reflect(Fields<TotalDestroy>& f);

protected:
    void OnEnable() override;
};

// Writes a preference value as its scene loads.
class PrefsPoint : public Behaviour {
public:
    std::string data;
    int point = 0;
    static void Reflect(Fields<PrefsPoint>& f);

protected:
    void Awake() override;
};

class HandleDifficulty : public Behaviour {
public:
    Ref<GameObject> easyObject;
    Ref<GameObject> hardObject;
    static void Reflect(Fields<HandleDifficulty>& f);

protected:
    void OnEnable() override;
};

class PlatformHandle : public Behaviour {
public:
    bool onlyPC = false;
    bool onlyAndroid = false;
    static void Reflect(Fields<PlatformHandle>& f);

protected:
    void Start() override;
};
