/*
 * Publishes the most recently enabled bar as loadBar and empties it, so each showing starts from
 * zero.
 */
#include "services/loading/LoadingSceneBar.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(LoadingSceneBar);

void LoadingSceneBar::Reflect(Fields<LoadingSceneBar>& f) { f("image", &LoadingSceneBar::image); }

void LoadingSceneBar::OnEnable() {
    loadBar = this;
    SetFill(0);
}

void LoadingSceneBar::SetFill(float amount) {
    if (image) image->fillAmount = amount;
}
