#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/render/SpriteRenderer.h"

// The readout of Ubrek's damage-return percent above the hero, in sprite digits.
class UbrekReturnDamage : public Behaviour {
public:
    static inline Ref<UbrekReturnDamage> rd;

    std::vector<std::string> numSprites;  // digit sprites 0..9
    std::vector<Ref<SpriteRenderer>> nums;
    std::vector<Ref<SpriteRenderer>> shads;
    int lastValue = 0;

    static bool IsEnabled() { return bool(rd); }
    void Redraw();

    static void Reflect(Fields<UbrekReturnDamage>& f);

protected:
    void Awake() override { rd = this; }
    void Start() override { Redraw(); }
    void Update() override;
};
