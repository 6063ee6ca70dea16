#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Reflect.h"

// A texture placement shared by renderers that scroll (backgrounds, conveyor lines).
struct Material {
    Vector2 mainTextureOffset;
    Vector2 mainTextureScale{1, 1};
    static void Reflect(Fields<Material>& f) {
        f("mainTextureOffset", &Material::mainTextureOffset);
        f("mainTextureScale", &Material::mainTextureScale);
    }
};
