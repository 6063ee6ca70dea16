#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/render/SpriteRenderer.h"

// A figure drawn as a body sprite and loose parts (head, limbs, weapon): the parts face and tint as the
// body does, so whoever mirrors or blinks the body sprite moves the whole figure.
class FigureParts : public Behaviour {
public:
    Ref<SpriteRenderer> body;
    Ref<Transform> parts;

    static void Reflect(Fields<FigureParts>& f);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Follow();
    std::vector<Ref<SpriteRenderer>> drawn_;  // the part sprites, found once
    bool mirrored_ = false;
    Color tint_ = Color::white();
};
