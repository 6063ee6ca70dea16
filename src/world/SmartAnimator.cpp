/*
 * Steps through lists of frame names on fixed-step countdowns. SmartAnimator finds its renderer
 * and readies the timer in Start, then FixedUpdate swaps the sprite, holding still while the level
 * is paused or the hero is over 15 units away. SmartMaterial runs the same kind of countdown,
 * without those checks, and moves only its index.
 */
#include "world/SmartAnimator.h"

#include "level/LevelHolds.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "world/scripts/Links.h"

void SmartAnimator::Start() {
    spRenderer = GetComponent<SpriteRenderer>();
    if (!spRenderer || sprites.empty()) {
        Destroy(this);
        return;
    }
    // A zero or negative time would change the frame on every physics step, so it becomes one
    // second.
    if (frameTime <= 0) frameTime = 1;
    _frameTime = frameTime;
}

void SmartAnimator::FixedUpdate() {
    // Scenery far from the hero holds its frame.
    if (!links::Hero() || LevelHolds::PausedOrBag()) return;
    if (links::DistanceToHero(*this) > 15 || !spRenderer || sprites.empty()) return;
    _frameTime -= Time::fixedDeltaTime();
    if (_frameTime > 0) return;
    _frameTime = frameTime;
    // The index moves before the sprite is set, so from 0 the first change shows sprite 1; three
    // sprites run 1, 2, 0.
    curIndex = curIndex + 1 >= int(sprites.size()) ? 0 : curIndex + 1;
    spRenderer->sprite = sprites[size_t(curIndex)];
    // A one-shot run ends on the wrap, after sprite 0 has been put back, so that is the frame left
    // showing.
    if (!circled && curIndex == 0) Destroy(this);
}

void SmartAnimator::Reflect(Fields<SmartAnimator>& f) {
    f("frameTime", &SmartAnimator::frameTime);
    f.State("_frameTime", &SmartAnimator::_frameTime);
    f("sprites", &SmartAnimator::sprites).Names("sprite");
    f("circled", &SmartAnimator::circled);
    f("curIndex", &SmartAnimator::curIndex).Range(0, 1e6);
    f.State("spRenderer", &SmartAnimator::spRenderer);
}
REGISTER_COMPONENT(SmartAnimator);

void SmartMaterial::FixedUpdate() {
    if (textures.empty()) return;
    _setTime -= Time::fixedDeltaTime();
    if (_setTime > 0) return;
    _setTime = setTime;
    INDEX = INDEX + 1 >= int(textures.size()) ? 0 : INDEX + 1;
    // Lines are drawn in their colour: the texture is kept for the renderer that can show it.
}

void SmartMaterial::Reflect(Fields<SmartMaterial>& f) {
    f("textures", &SmartMaterial::textures);
    f("renderer", &SmartMaterial::renderer);
    f("setTime", &SmartMaterial::setTime);
    f.State("_setTime", &SmartMaterial::_setTime);
    f.State("INDEX", &SmartMaterial::INDEX);
}
REGISTER_COMPONENT(SmartMaterial);
