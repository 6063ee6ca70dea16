#pragma once
#include <string>
#include <vector>

#include "level/LevelHolds.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"
#include "ui/PortretDialogPart.h"

// The portrait dialog panel: one speaker at a time with portrait, name and replica, and quiz questions
// whose answers fire the level's win, lose and end events. The hero is held while it is open.
class UIPortretDialogs : public Behaviour {
public:
    static inline Ref<UIPortretDialogs> dialogs;
    // Set while a portrait dialog is open.
    static inline bool& isEnabled = LevelHolds::portraitShown;

    Ref<Image> leftHeroIcon;
    Ref<Text> leftHeroName;
    Ref<Text> leftHeroReplica;
    Ref<Image> rightHeroIcon;
    Ref<Text> rightHeroName;
    Ref<Text> rightHeroReplica;
    Ref<GameObject> dialogPanel;
    Ref<GameObject> leftSide;
    Ref<GameObject> rightSide;
    UIEvent winQAEvent;
    UIEvent loseQAEvent;
    UIEvent endQAEvent;
    Ref<Text> questionTextL;
    Ref<GameObject> leftSideQA;
    std::vector<Ref<Text>> BTNLSQAList;
    Ref<Text> questionTextR;
    Ref<GameObject> rightSideQA;
    std::vector<Ref<Text>> BTNRSQAList;
    std::vector<PortretDialogPart> dialogParts;
    PortretDialogPart currentPart;
    std::string topAnswerSprite;
    std::string midAnswerSprite;
    std::string botAnswerSprite;
    bool isQuestion = false;
    int questionsCount = 0;

    static void CreateDialog(const std::vector<PortretDialogPart>& dialog);
    static void SetSpecialEvents(const UIEvent& win, const UIEvent& lose);
    static void SetSpecialEndEvent(const UIEvent& end);

    void SkipNext();
    void AnswerID(int ID);
    void ShowCurrent();
    void HideDialogs();
    void HideSide(bool hideLeft);

    static void Reflect(Fields<UIPortretDialogs>& f);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void _CreateDialog(const std::vector<PortretDialogPart>& dialog);
    void EndDialog();
    bool everHeld_ = false;
};
