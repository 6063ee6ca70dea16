/*
 * Loads scene 0 as soon as any collider enters the trigger, without checking whose.
 */
#include "world/backmenu.h"

#include "platform/core/Reflect.h"
#include "platform/core/SceneManager.h"

void backmenu::OnTriggerEnter2D(Collider2D* other) {
    if (other) SceneManager::LoadScene(0);
}

void backmenu::Reflect(Fields<backmenu>& /*f*/) {}
REGISTER_COMPONENT(backmenu);
