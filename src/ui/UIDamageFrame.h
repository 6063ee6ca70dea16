#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

// One floating number: a row of digit glyphs that stays where it was put, starts its glyphs' removal
// animations after `removeTime` and is gone after `destroyTime`.
class UIDamageFrame : public Behaviour {
public:
    Ref<Transform> rect;
    float removeTime = 1;
    float destroyTime = 2;
    bool isCallToRemove = false;
    Color color = Color::white();
    Vector2 position;
    float glyphAdvance = 40;  // the distance between two glyphs, in the frame's own units

    void ApplyNumber(const Template& objNum);
    void ApplyColor(Color tint);
    void ApplyPosition(Vector2 pos);
    void RemoveAll();
    void DestroyAll();
    // The rectangle the glyph row covers at rest, centred on `position`, in world units.
    void Extent(Vector2& lowerLeft, Vector2& upperRight) const;

    static void Reflect(Fields<UIDamageFrame>& f);

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Center();
};
