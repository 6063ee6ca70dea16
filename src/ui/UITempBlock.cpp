/*
 * Shows its first child while the active hero has a temporary camera and hides it when the camera
 * or the hero is gone; without a child, Update does nothing.
 */
#include "ui/UITempBlock.h"

#include "hero/Hero.h"
#include "platform/core/Reflect.h"

void UITempBlock::Awake() {
    if (transform()->childCount() > 0) tempBlock = transform()->GetChild(0)->gameObject();
}

void UITempBlock::Update() {
    if (!tempBlock) return;
    Character* hero = Hero::Active();
    if (!hero || !Hero::HasTempCamera(hero)) {
        if (tempBlock->activeSelf()) tempBlock->SetActive(false);
    } else if (!tempBlock->activeInHierarchy()) {
        tempBlock->SetActive(true);
    }
}

void UITempBlock::Reflect(Fields<UITempBlock>& f) { f.State("tempBlock", &UITempBlock::tempBlock); }
REGISTER_COMPONENT(UITempBlock);
