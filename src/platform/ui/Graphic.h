#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/render/DrawList.h"
#include "platform/ui/RectTransform.h"

// Something an interface draws in its rect; the target of pointer hits when raycastTarget is set.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    Color tint = Color::white();  // set by a selectable's colour transition, multiplies the colour

    // Adds this graphic's drawing for `screen` (pixels, origin bottom left) at the given group alpha.
    virtual void Emit(DrawList& list, const UIRect& screen, float alpha, float screenHeight) const = 0;
    Color DrawColor(float alpha) const;

    static void Reflect(Fields<Graphic>& f);
};
