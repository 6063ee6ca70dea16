/*
 * Picks the next scene by adding one to the active scene's build index, so the build order decides
 * where the trigger leads.
 */
#include "world/Nextleve.h"

#include "platform/core/Reflect.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

void Nextleve::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    if (Scene* scene = SceneManager::GetActiveScene()) SceneManager::LoadScene(scene->buildIndex() + 1);
}

void Nextleve::Reflect(Fields<Nextleve>& /*f*/) {}
REGISTER_COMPONENT(Nextleve);
