/*
 * Asks the scene's GameHelper to load on a touch, without checking who touched; with no helper,
 * nothing happens.
 */
#include "world/ReturnCheckpoint.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "services/persistence/GameHelper.h"

void ReturnCheckpoint::OnTriggerEnter2D(Collider2D* /*other*/) {
    if (GameHelper* helper = FindObjectOfType<GameHelper>()) helper->Load();
}

void ReturnCheckpoint::Reflect(Fields<ReturnCheckpoint>& /*f*/) {}
REGISTER_COMPONENT(ReturnCheckpoint);
