/*
 * Declares the data and the entry points of a cut-scene. The data is nested: the component holds a
 * list of slides, and a slide holds its own lists of object switches, caption frames and dialog
 * parts by value, while scene objects are reached through Ref handles. The nested structs have a
 * Reflect of their own beside the component's, so a field added to one of them belongs in that
 * struct's Reflect.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/PortretDialogPart.h"

// A cut-scene: a slide show with captions, switched objects and portrait-dialog slides. A tap of the skip
// control moves to the next slide, holding it for a second skips the show; the end loads the next scene.
class UICinematic : public Behaviour {
public:
    struct UICinemaText {
        std::string title = "Replica";
        Ref<Animator> frame;
        float skipTime = 0;
        static void Reflect(Fields<UICinemaText>& f);
    };
    // An entry with only the object filled in asks for off, because the flag starts as false.
    struct UICinemaObjectToggle {
        Ref<GameObject> toggleObject;
        bool setToEnabled = false;
        static void Reflect(Fields<UICinemaObjectToggle>& f);
    };
    // The three lists start empty and useDialogSystem starts false, so a default slide has no
    // switches, captions or dialog.
    struct UICinemaSlide {
        std::string title = "Slide";
        Ref<GameObject> frame;
        float skipTime = 0;
        std::vector<UICinemaObjectToggle> toggleObjects;
        std::vector<UICinemaText> textFrames;
        bool useDialogSystem = false;
        std::vector<PortretDialogPart> dialog;
        static void Reflect(Fields<UICinemaSlide>& f);
    };

    // One handle for the whole program; inline lets the header define it without a second
    // definition in a source file.
    static inline Ref<UICinematic> manager;

    int curSlider = 0;
    int priorityID = 0;
    Template framePreff;
    std::vector<UICinemaSlide> sliders;
    Ref<GameObject> skipButton;
    int curTextFrame = 0;
    float skipTextDelay = 0;
    int nextLevel = 0;
    Ref<Animator> blackMask;
    bool canControl = false;
    bool inited = false;
    float skipDelay = 0;
    Ref<Text> skipText;
    Ref<RectTransform> filler;
    Ref<RectTransform> fullSkip;
    bool buttonDown = false;
    float fullSkipTouch = 0;
    bool pauseDialogFrames = false;
    bool freezeControlls = false;

    void SkipAllTouchOn();
    void SkipAllTouchOff();
    void SkipNextFrame();
    void SkipAll();
    void StartNextLevel();
    void PauseDialogFrames();
    void UnpauseDialogFrames();
    // Static, so it has only the given parent and name to work from and needs no cut-scene
    // instance.
    static GameObject* FindObjectByName(GameObject* parent, const std::string& name);

    static void Reflect(Fields<UICinematic>& f);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void OpenSlide(bool first);
    void NextFrame();
    void NextTextFrame();
    void UpdateCounter();
    void RequestLoad();
    void PlayMask(const std::string& state);
    bool moveOnFromEmptyDialog_ = false;
};
