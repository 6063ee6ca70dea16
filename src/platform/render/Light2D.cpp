/*
 * Keeps each light in a registry from construction to destruction and lists the fields that
 * reflection reads by name.
 */
#include "platform/render/Light2D.h"

#include "platform/core/Reflect.h"
#include "platform/core/Registry.h"

Light2D::Light2D() { Registry<Light2D>::Add(this); }
Light2D::~Light2D() { Registry<Light2D>::Remove(this); }

void Light2D::Reflect(Fields<Light2D>& f) {
    f("intensity", &Light2D::intensity);
    f("range", &Light2D::range);
    f("color", &Light2D::color);
}

REGISTER_COMPONENT(Light2D);
