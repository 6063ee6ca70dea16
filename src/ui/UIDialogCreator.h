#pragma once
#include <vector>

#include "level/DialogFrame.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

// Hands a speech-bubble dialog to the bubble screen when the hero walks in, or when its timer runs out.
class UIDialogCreator : public Behaviour {
public:
    bool useAutomatic = false;
    float timeToStart = 0;
    float startDelay = 0;
    bool setSoundDown = false;
    float soundDownDelay = 0;
    bool isTriggered = false;
    bool useSkipBTN = false;
    std::vector<DialogFrame> frames;
    Template pointPref;
    bool useEditor = false;
    int lang = 0;

    void TriggerDialog();
    void SetSoundDown();
    void FlushTrigger() { isTriggered = false; }
    void SetTrigger() { isTriggered = true; }

    static void Reflect(Fields<UIDialogCreator>& f);

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;
};
