#include "ui/UITempBlock.h"

#include "hero/Character.h"
#include "platform/core/Reflect.h"

void UITempBlock::Awake() {
    if (transform()->childCount() > 0) tempBlock = transform()->GetChild(0)->gameObject();
}

void UITempBlock::Update() {
    if (!tempBlock) return;
    Character* hero = Character::activeCharacter.get();
    if (!hero || !hero->tempCamera) {
        if (tempBlock->activeSelf()) tempBlock->SetActive(false);
    } else if (!tempBlock->activeInHierarchy()) {
        tempBlock->SetActive(true);
    }
}

void UITempBlock::Reflect(Fields<UITempBlock>& f) { f.State("tempBlock", &UITempBlock::tempBlock); }
REGISTER_COMPONENT(UITempBlock);
