#pragma once
#include "legacy/Monster.h"
#include "platform/core/Resources.h"

namespace legacy {

// A legacy fire spitter: fires a tinted legacy shot to the left every two seconds on its own.
class firevestrel : public Monster {
public:
    float rate = 2;
    Color bulletСolor = Color::white();
    Template bullet;

    void Shoot();
    void Shoot2();

    static void Reflect(Fields<firevestrel>& f);

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace legacy
