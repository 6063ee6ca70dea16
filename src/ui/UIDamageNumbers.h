#pragma once
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "ui/UIDamageFrame.h"

// The level's factory of floating numbers over enemies, over the hero and for energy. A positive number
// is a loss (jittered), a negative one a gain (a sign glyph first, a little higher); 0 draws nothing.
class UIDamageNumbers : public Behaviour {
public:
    std::vector<Template> nums;  // glyphs 0..9, then the sign shown before a gain
    Template framePreff;
    int lastNumber = 0;  // the number asked for last, and where
    Vector2 lastPosition;

    static inline Ref<UIDamageNumbers> damageNumbers;

    static void CreateDamageFrame(int num, Vector2 pos);
    static void CreateDamageFrameCharacter(int num, Vector2 pos);
    static void CreateManaFrame(int num, Vector2 pos);
    static void CreateDamageFrame(int num, float x, float y) { CreateDamageFrame(num, Vector2{x, y}); }
    static void CreateDamageFrameCharacter(int num, float x, float y) {
        CreateDamageFrameCharacter(num, Vector2{x, y});
    }

    static void Reflect(Fields<UIDamageNumbers>& f);

protected:
    void Awake() override;
    void Update() override;

private:
    UIDamageFrame* Create(int num, Vector2 pos, Color damage, Color gain, float scale);
    void ClearOfOthers(UIDamageFrame& frame);
};
