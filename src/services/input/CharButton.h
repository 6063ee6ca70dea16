#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The parts of an on-screen spell button the hero's spell writes: its icon, its timer, its blocked mark
// and its cooldown. The button's look per hero is the screen's.
class CharButton : public Behaviour {
public:
    Ref<Image> image;
    Ref<Text> timer;
    Ref<GameObject> buttonBlock;
    Ref<Image> cooldownImage;
    Ref<Text> cooldownText;

    // The button's colour pulse stops while the spell cannot be cast.
    virtual void BlockLook(bool blocked) { (void)blocked; }
};
