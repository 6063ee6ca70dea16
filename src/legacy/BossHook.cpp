#include "legacy/BossHook.h"

#include "legacy/AnimaPoint.h"
#include "legacy/Sildraboss.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"

namespace legacy {

void BossHook::Awake() { Invoke("_lateAttach", 0.05f); }

void BossHook::_lateAttach() {
    // The boss hides itself at its first start, so it is looked for among the switched-off objects too.
    Sildraboss* boss = FindObjectOfType<Sildraboss>(true);
    if (!boss) return;
    Log::Info("Hook enabled!");
    boss->AnimDie = gameObject();
    // Without a mark the animation waits where it was placed.
    if (auto* point = FindObjectOfType<AnimaPoint>(true))
        transform()->SetPosition(point->transform()->position());
    if (auto* anim = GetComponent<Animator>()) anim->Play("NewAnimation");
    gameObject()->SetActive(false);
}

void BossHook::Reflect(Fields<BossHook>& f) { f.Method("_lateAttach", &BossHook::_lateAttach); }

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::BossHook, "BossHook");
