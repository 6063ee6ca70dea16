#include "platform/render/Light2D.h"

#include "platform/core/Reflect.h"

void Light2D::Reflect(Fields<Light2D>& f) {
    f("intensity", &Light2D::intensity);
    f("range", &Light2D::range);
    f("color", &Light2D::color);
}

REGISTER_COMPONENT(Light2D);
