/*
 * Looks for a camera once on waking and logs a warning with the object's name if none exists; it
 * changes nothing.
 */
#include "ui/RestartCamera.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/render/Camera.h"

void RestartCamera::Awake() {
    if (!FindObjectOfType<Camera>())
        Log::Warning("RestartCamera on \"" + name() + "\": no camera in the scene");
}

void RestartCamera::Reflect(Fields<RestartCamera>& /*f*/) {}
REGISTER_COMPONENT(RestartCamera);
