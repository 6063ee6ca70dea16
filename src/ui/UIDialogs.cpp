#include "ui/UIDialogs.h"

#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"

bool UIDialogs::isEnabled() { return dialogs && dialogs->queuedFrames > 0; }

void UIDialogs::SkipAll() {
    if (!dialogs) return;
    dialogs->queuedFrames = 0;
}

void UIDialogs::Awake() { dialogs = this; }

void UIDialogs::Reflect(Fields<UIDialogs>& f) { f("queuedFrames", &UIDialogs::queuedFrames); }
REGISTER_COMPONENT(UIDialogs);
