/*
 * Calls ofplat on a Stenasmerti found in the scene when a collider enters, without checking whose
 * it is.
 */
#include "world/ofplatform.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "world/Stenasmerti.h"

void ofplatform::OnTriggerEnter2D(Collider2D* /*other*/) {
    if (Stenasmerti* wall = FindObjectOfType<Stenasmerti>()) wall->ofplat();
}

void ofplatform::Reflect(Fields<ofplatform>& /*f*/) {}
REGISTER_COMPONENT(ofplatform);
