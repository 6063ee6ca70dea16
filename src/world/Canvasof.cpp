/*
 * Switches two canvases for events; either reference may be empty.
 */
#include "world/Canvasof.h"

#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

void Canvasof::canvasof() {
    if (canvasoff) canvasoff->SetActive(false);
}

void Canvasof::canvason() {
    if (canvasoff) canvasoff->SetActive(true);
    if (canvasoff2) canvasoff2->SetActive(false);
    // The next scene is the following build index, 4 after 3. The canvases are switched first,
    // while this scene is still active.
    if (Scene* scene = SceneManager::GetActiveScene()) SceneManager::LoadScene(scene->buildIndex() + 1);
}

void Canvasof::Reflect(Fields<Canvasof>& f) {
    f("canvasoff", &Canvasof::canvasoff);
    f("canvasoff2", &Canvasof::canvasoff2);
    f.Method("canvasof", &Canvasof::canvasof);
    f.Method("canvason", &Canvasof::canvason);
}
REGISTER_COMPONENT(Canvasof);
