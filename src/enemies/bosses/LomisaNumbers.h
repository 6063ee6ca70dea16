#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/render/SpriteRenderer.h"

// The readout above the hero of what Lomisa's current aura is worth now (resistance percent, drain),
// in sprite digits coloured by the aura.
class LomisaNumbers : public Behaviour {
public:
    static inline Ref<LomisaNumbers> lomisaNumbers;

    Ref<GameObject> numbersList;
    std::vector<std::string> numSprites;  // digit sprites 0..9
    std::vector<Ref<SpriteRenderer>> nums;
    std::vector<Ref<SpriteRenderer>> shads;
    std::vector<Color> auraColors;
    int lastValue = 0;
    int lastAura = 0;

    static bool IsEnabled() { return bool(lomisaNumbers); }
    int auraID() const;
    // The value shown for the boss's state; the readout draws a value below 0 as 0.
    int Value();
    void Redraw();

    static void Reflect(Fields<LomisaNumbers>& f);

protected:
    void Awake() override { lomisaNumbers = this; }
    void Start() override { Redraw(); }
    void Update() override;
};
