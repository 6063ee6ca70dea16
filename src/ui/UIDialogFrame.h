#pragma once
#include <string>
#include <vector>

#include "level/DialogFrame.h"
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// One speech bubble: follows its frame's anchor and types the text at a speaking pace, every language in
// about the time the Russian text takes.
class UIDialogFrame : public Behaviour {
public:
    static constexpr int EXTRA_FOR_ANDROID = 5;

    Ref<RectTransform> rect;
    Ref<Text> dialog;
    Ref<Transform> bubbles;
    Ref<GameObject> bubble;
    std::string field;
    Vector3 position;
    Vector3 target;
    DialogFrame frame;
    int cursor = 0;
    float period = 0.05f;
    float delay = 0;
    bool readyToDestroy = false;
    std::string tempString;
    float compensation = 1;

    void Initialize(Vector3 position, Vector3 target, const DialogFrame& frame);
    void UpdateFrame();
    static float CalculateSpeachTime(const std::string& text);
    static float Compensation(const std::string& field, const std::string& primal);

    static void Reflect(Fields<UIDialogFrame>& f);

protected:
    void FixedUpdate() override;
    void Update() override;

private:
    void FollowAnchor();
    std::vector<std::string> characters_;  // `field` split into whole UTF-8 characters
    std::string code_;
};
