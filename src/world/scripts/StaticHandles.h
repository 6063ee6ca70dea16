/*
 * Seven small behaviours each publish their own object in a static Ref as they wake, and the
 * scripts further down act from Start, Update, a trigger or a public hook. The static slots are
 * the shared state: one per class for the whole program, not one per scene or instance. A reader
 * must therefore run after the owner's Awake, and must allow for an empty slot.
 */
#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

class Collider2D;

// Handles: an object publishes itself when it wakes, so scripts holding no link can switch it. Each handle
// is the last object of its kind that woke, and empty once that object is gone.

class onn : public Behaviour {
public:
    // Being static inline, the slot is defined right here, and every source file that includes
    // this header shares the same one.
    static inline Ref<GameObject> activeonn;
    static void Reflect(Fields<onn>& f);

protected:
    // Overwrites without looking at the old value: if A wakes and then B, the slot names B, and
    // losing B does not bring A back.
    void Awake() override { activeonn = gameObject(); }
};

class offstatic : public Behaviour {
public:
    // A link of the instance, unlike the static below. The handle holds the GameObject, so a
    // script coming through it must fetch this component before it can read the link.
    Ref<GameObject> of;
    static inline Ref<GameObject> activeoffstatic;
    static void Reflect(Fields<offstatic>& f);

protected:
    void Awake() override { activeoffstatic = gameObject(); }
};

class ofstatic : public Behaviour {
public:
    static inline Ref<GameObject> activeofstatic;
    static void Reflect(Fields<ofstatic>& f);

protected:
    void Awake() override { activeofstatic = gameObject(); }
};

class onstatic : public Behaviour {
public:
    static inline Ref<GameObject> activeonstatic;
    static void Reflect(Fields<onstatic>& f);

protected:
    void Awake() override { activeonstatic = gameObject(); }
};

class veklyheneescene : public Behaviour {
public:
    static inline Ref<GameObject> activeveklyheneescene;
    static void Reflect(Fields<veklyheneescene>& f);

protected:
    void Awake() override { activeveklyheneescene = gameObject(); }
};

class vklyhenen : public Behaviour {
public:
    Ref<GameObject> Onobj;
    static inline Ref<GameObject> activevklyhenen;
    static void Reflect(Fields<vklyhenen>& f);

protected:
    void Awake() override { activevklyhenen = gameObject(); }
};

class starttt : public Behaviour {
public:
    Ref<GameObject> startob;
    static inline Ref<GameObject> activestarttt;
    // Not static, so a caller that starts from activestarttt needs the starttt component of that
    // object first.
    void timers();
    static void Reflect(Fields<starttt>& f);

protected:
    void Awake() override { activestarttt = gameObject(); }
};

// Switches through the handles.

class assd : public Behaviour {
public:
    static void Reflect(Fields<assd>& f);

protected:
    void Start() override;
};

class finderobject : public Behaviour {
public:
    void findobj();
    static void Reflect(Fields<finderobject>& f);
};

class distoyeron : public Behaviour {
public:
    Ref<GameObject> on1;
    void on();
    static void Reflect(Fields<distoyeron>& f);

protected:
    void Start() override;
};

class tutorial : public Behaviour {
public:
    static void Reflect(Fields<tutorial>& f);

protected:
    // Overrides Update rather than Start, so its work comes round every frame and must bear
    // repeating.
    void Update() override;
};

class Tutorial2 : public Behaviour {
public:
    static void Reflect(Fields<Tutorial2>& f);

protected:
    void Start() override;
};

namespace world {
// Any touch switches the scene switch object off.
class off : public Behaviour {
public:
    static void Reflect(Fields<off>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
}  // namespace world

class musicoff : public Behaviour {
public:
    Ref<GameObject> offf;
    void of();
    static void Reflect(Fields<musicoff>& f);
};

class musicof : public Behaviour {
public:
    void offfind();
    static void Reflect(Fields<musicof>& f);
};
