#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/UIEvent.h"
#include "ui/PortretDialogPart.h"

// Opens a portrait dialog once, when the hero walks in or its timer runs out.
class PortretDialogsCreator : public Behaviour {
public:
    bool startWithTime = false;
    float timeLepse = 1;
    bool startAfterTime = false;
    float afterTimeStart = 0;
    std::vector<PortretDialogPart> dialog;
    bool lockDialog = false;
    bool useEvents = false;
    bool overrideEndEvent = false;
    UIEvent winQAEvent;
    UIEvent loseQAEvent;
    UIEvent endQAEvent;

    void StartDialog();
    void StartAfterTime();

    static void Reflect(Fields<PortretDialogsCreator>& f);

protected:
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;
};
