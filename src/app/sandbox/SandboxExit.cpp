/*
 * Leads from the hero's touch to the next scene. Awake puts a callback into the shared
 * UILevelEnd::nextLevelStart, and the touch goes through the level-end screen if there is one or
 * straight to GoOn if not. Every path ends in GoOn, which lets only its first call through.
 */
#include "app/sandbox/SandboxExit.h"

#include <string>

#include "hero/Hero.h"
#include "level/LevelLinks.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"
#include "platform/storage/Prefs.h"
#include "ui/UILevelEnd.h"
#include "ui/UIPleaseRate.h"
#include "ui/UISceneRoad.h"

void SandboxExit::Awake() {
    // The shared callback may outlast this exit, so it holds a Ref and tests it; the rate prompt's
    // callback runs later and tests again.
    UILevelEnd::nextLevelStart = [self = Ref<SandboxExit>(this)] {
        if (!self) return;
        if (self->showRateMessage)
            UIPleaseRate::Show([self] {
                if (self) self->GoOn();
            });
        else
            self->GoOn();
    };
}

void SandboxExit::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !Hero::Of(other->gameObject())) return;
    if (UILevelEnd::levelEnd)
        LevelLinks::TriggerNextLevel();
    else
        GoOn();
}

void SandboxExit::GoOn() {
    if (leaving_) return;
    leaving_ = true;
    if (openLevelID > 0) {
        Prefs::SetInt("LevelVisible_" + std::to_string(openLevelID), 1);
        Prefs::Save();
    }
    // The string must match the name registered in Reflect.
    Invoke("LateLoad", 0.5f);
}

void SandboxExit::LateLoad() { UISceneRoad::Load(nextLevel); }

void SandboxExit::Reflect(Fields<SandboxExit>& f) {
    f("nextLevel", &SandboxExit::nextLevel);
    f("openLevelID", &SandboxExit::openLevelID);
    f("showRateMessage", &SandboxExit::showRateMessage);
    f.Method("LateLoad", &SandboxExit::LateLoad);
}
REGISTER_COMPONENT(SandboxExit);
