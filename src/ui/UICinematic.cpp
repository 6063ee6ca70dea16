/*
 * Plays a row of slides, each timed with optional captions or held open by a dialog, and then
 * loads nextLevel. Start opens the first slide, Update counts the delays down, and NextFrame
 * closes one slide and opens the next through OpenSlide. A short press skips one slide, while
 * holding for a second skips everything. The flag inited says the show is running, canControl that
 * a load may still be requested, and pauseDialogFrames hands control to the dialog until
 * UnpauseDialogFrames.
 */
#include "ui/UICinematic.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "services/input/UIGamepadToMouse.h"
#include "services/loading/LoadingSceneManager.h"
#include "ui/CinematicDialog.h"

void UICinematic::UICinemaText::Reflect(Fields<UICinemaText>& f) {
    f("title", &UICinemaText::title);
    f("frame", &UICinemaText::frame);
    f("skipTime", &UICinemaText::skipTime);
}

void UICinematic::UICinemaObjectToggle::Reflect(Fields<UICinemaObjectToggle>& f) {
    f("toggleObject", &UICinemaObjectToggle::toggleObject);
    f("setToEnabled", &UICinemaObjectToggle::setToEnabled);
}

void UICinematic::UICinemaSlide::Reflect(Fields<UICinemaSlide>& f) {
    f("title", &UICinemaSlide::title);
    f("frame", &UICinemaSlide::frame);
    f("skipTime", &UICinemaSlide::skipTime);
    f("toggleObjects", &UICinemaSlide::toggleObjects);
    f("textFrames", &UICinemaSlide::textFrames);
    f("useDialogSystem", &UICinemaSlide::useDialogSystem);
    f("dialog", &UICinemaSlide::dialog);
}

void UICinematic::Awake() {
    manager = this;
    auto* pointer = gameObject()->AddComponent<UIGamepadToMouse>();
    pointer->isMain = true;
    UIGamepadToMouse::gamepadToMouse = pointer;
}

// Looks at direct children only, not deeper ones, and returns the first with that name, or null.
GameObject* UICinematic::FindObjectByName(GameObject* parent, const std::string& name) {
    if (!parent) return nullptr;
    for (Transform* child : parent->transform()->children())
        if (child->gameObject()->name == name) return child->gameObject();
    return nullptr;
}

// Finds the counter, the progress bar and the hold bar by name under the skip button. A missing
// child leaves its reference as it was, so the code using these parts checks them first.
void UICinematic::OnEnable() {
    if (!skipButton) {
        Log::Error("ERROR: SKIP BUTTON NOT ASSIGN!");
        return;
    }
    if (auto* go = FindObjectByName(skipButton.get(), "Counter")) skipText = go->GetComponent<Text>();
    if (auto* go = FindObjectByName(skipButton.get(), "Filler"))
        filler = dynamic_cast<RectTransform*>(go->transform());
    if (auto* go = FindObjectByName(skipButton.get(), "FullSkip"))
        fullSkip = dynamic_cast<RectTransform*>(go->transform());
}

void UICinematic::Start() {
    // Scene references are bound after the first enable of a freshly loaded scene.
    if (!skipText && skipButton) OnEnable();
    if (sliders.empty()) {
        // Nothing to show: go straight on to the next scene rather than wait on a blank screen.
        canControl = true;
        // This works only because canControl was set just before; StartNextLevel does nothing
        // without it.
        StartNextLevel();
        return;
    }
    for (auto& slide : sliders)
        if (slide.frame) slide.frame->SetActive(false);
    curTextFrame = 0;
    curSlider = 0;
    OpenSlide(true);
    canControl = true;
    inited = true;
    PlayMask("Rise");
    // OpenSlide leaves a flag for an empty dialog instead of calling NextFrame itself. With a
    // single such slide, NextFrame clears inited to end the show, and doing that inside OpenSlide
    // would let the lines above set it again.
    if (moveOnFromEmptyDialog_) {
        moveOnFromEmptyDialog_ = false;
        NextFrame();
    }
}

void UICinematic::PlayMask(const std::string& state) {
    if (blackMask) blackMask->Play(state);
}

void UICinematic::OpenSlide(bool first) {
    UICinemaSlide& slide = sliders[size_t(curSlider)];
    if (slide.frame) slide.frame->SetActive(true);
    for (auto& toggle : slide.toggleObjects)
        if (toggle.toggleObject) toggle.toggleObject->SetActive(toggle.setToEnabled);
    if (slide.useDialogSystem) {
        // Keeps the slide's own timer from running out, since the dialog decides when the slide
        // ends.
        skipDelay = 99999;
        UpdateCounter();
        PlayMask("Rise");
        if (slide.dialog.empty()) {
            // No dialog would ever end the wait: the slide passes on like a timed one.
            moveOnFromEmptyDialog_ = true;
            return;
        }
        CinematicDialog::CreateDialog(slide.dialog);
        PauseDialogFrames();
        return;
    }
    if (!slide.textFrames.empty()) {
        curTextFrame = 0;
        UICinemaText& caption = slide.textFrames[0];
        if (caption.frame) {
            caption.frame->gameObject()->SetActive(true);
            caption.frame->Play("Rise");
        }
        skipTextDelay = caption.skipTime;
    }
    skipDelay = slide.skipTime;
    UpdateCounter();
    // For the first slide Start raises the mask itself.
    if (!first) {
        if (filler) filler->gameObject()->SetActive(true);
        PlayMask("Rise");
    }
}

void UICinematic::UpdateCounter() {
    const int count = int(sliders.size());
    if (skipText) skipText->text = "(" + std::to_string(curSlider + 1) + "/" + std::to_string(count) + ")";
    // The bar grows by equal steps of whole percent, at 1.8 units each: the third of four slides
    // gives 25 * 3 = 75, a width of 135.
    if (filler && count > 0) filler->sizeDelta.x = float((100 / count) * (curSlider + 1)) * 1.8f;
}

void UICinematic::NextFrame() {
    if (curSlider + 1 >= int(sliders.size())) {
        // Stops Update and the skip handlers during the 0.75 s before the load, so the end is not
        // reached twice. The last slide stays on screen meanwhile.
        inited = false;
        Invoke("StartNextLevel", 0.75f);
        return;
    }
    if (auto& frame = sliders[size_t(curSlider)].frame) frame->SetActive(false);
    ++curSlider;
    OpenSlide(false);
    if (moveOnFromEmptyDialog_) {
        // Cleared before the call because the next slide may have an empty dialog too and set it
        // again; a run of such slides is passed in one go.
        moveOnFromEmptyDialog_ = false;
        NextFrame();
    }
}

void UICinematic::NextTextFrame() {
    auto& captions = sliders[size_t(curSlider)].textFrames;
    // The last caption stays up until the slide ends. Update keeps calling here once the delay has
    // run out, and this return also covers a slide without captions.
    if (curTextFrame + 1 >= int(captions.size())) return;
    if (auto& current = captions[size_t(curTextFrame)].frame) current->Play("Down");
    ++curTextFrame;
    UICinemaText& next = captions[size_t(curTextFrame)];
    if (next.frame) {
        next.frame->gameObject()->SetActive(true);
        next.frame->Play("Rise");
    }
    skipTextDelay = next.skipTime;
}

void UICinematic::Update() {
    // Nothing moves while a dialog runs, before the start, after the end, or once a full skip has
    // begun.
    if (!inited || pauseDialogFrames || freezeControlls) return;
    const float dt = Time::deltaTime();
    if (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::JoystickButton0)) {
        buttonDown = true;
    } else if (Input::GetKeyUp(KeyCode::Space) || Input::GetKeyUp(KeyCode::JoystickButton0)) {
        SkipAllTouchOff();
    } else if (buttonDown) {
        // While the button is held, neither the slide nor its captions count down. The hold bar
        // appears after 0.1 s, and half a second gives 50%, a width of 90.
        fullSkipTouch += dt;
        float p = std::min(fullSkipTouch * 100, 100.f);
        if (fullSkip) {
            fullSkip->gameObject()->SetActive(p > 10);
            if (p > 10) fullSkip->sizeDelta.x = p * 1.8f;
        }
        if (fullSkipTouch >= 1) {
            freezeControlls = true;
            if (canControl) RequestLoad();
        }
    } else {
        if (fullSkip) fullSkip->gameObject()->SetActive(false);
        skipTextDelay -= dt;
        if (skipTextDelay <= 0) NextTextFrame();
        skipDelay -= dt;
        // The mask starts to fall 0.65 s before the slide changes. The IsName check keeps the
        // animation from being restarted on each frame.
        if (skipDelay <= 0.65f && blackMask && !blackMask->IsName("Down")) blackMask->Play("Down");
        if (skipDelay <= 0) NextFrame();
    }
}

void UICinematic::SkipAllTouchOn() {
    // Sets the same flag as the key press, so Update times a touch and a key alike.
    if (!freezeControlls) buttonDown = true;
}

void UICinematic::SkipAllTouchOff() {
    if (freezeControlls) return;
    // A release within a quarter of a second counts as a tap and moves on one slide; a longer hold
    // that is let go before a full second just resets the bar.
    if (fullSkipTouch < 0.25f && canControl && inited) NextFrame();
    buttonDown = false;
    if (fullSkip) fullSkip->sizeDelta.x = 0;
    fullSkipTouch = 0;
}

void UICinematic::SkipNextFrame() {
    if (freezeControlls || !canControl || !inited) return;
    NextFrame();
}

void UICinematic::SkipAll() {
    if (canControl) RequestLoad();
}

void UICinematic::StartNextLevel() {
    if (canControl) RequestLoad();
}

void UICinematic::RequestLoad() {
    // Lets only one load through, as the callers test canControl first. If SkipAll is used while
    // the delayed StartNextLevel is pending, the later call finds it false and does nothing.
    canControl = false;
    LoadingSceneManager::LoadScene(nextLevel, 0.6f);
}

void UICinematic::PauseDialogFrames() {
    // Stops Update altogether, so keys and timers wait as well as the button hidden below.
    pauseDialogFrames = true;
    if (skipButton) skipButton->SetActive(false);
}

void UICinematic::UnpauseDialogFrames() {
    // The pause must be lifted before NextFrame: the next slide may open a dialog and pause again,
    // and clearing the flag afterwards would undo that.
    pauseDialogFrames = false;
    if (skipButton) skipButton->SetActive(true);
    NextFrame();
}

void UICinematic::Reflect(Fields<UICinematic>& f) {
    f("curSlider", &UICinematic::curSlider);
    f("priorityID", &UICinematic::priorityID);
    f("framePreff", &UICinematic::framePreff);
    f("sliders", &UICinematic::sliders);
    f("skipButton", &UICinematic::skipButton);
    f("curTextFrame", &UICinematic::curTextFrame);
    f("skipTextDelay", &UICinematic::skipTextDelay);
    f("nextLevel", &UICinematic::nextLevel);
    f("blackMask", &UICinematic::blackMask);
    f("canControl", &UICinematic::canControl);
    f("inited", &UICinematic::inited);
    f("skipDelay", &UICinematic::skipDelay);
    f("buttonDown", &UICinematic::buttonDown);
    f("fullSkipTouch", &UICinematic::fullSkipTouch);
    f("pauseDialogFrames", &UICinematic::pauseDialogFrames);
    f("freezeControlls", &UICinematic::freezeControlls);
    f.Method("SkipAllTouchOn", &UICinematic::SkipAllTouchOn);
    f.Method("SkipAllTouchOff", &UICinematic::SkipAllTouchOff);
    f.Method("SkipNextFrame", &UICinematic::SkipNextFrame);
    f.Method("SkipAll", &UICinematic::SkipAll);
    // NextFrame passes this name to Invoke as a string, so the two spellings have to change
    // together.
    f.Method("StartNextLevel", &UICinematic::StartNextLevel);
    f.Method("PauseDialogFrames", &UICinematic::PauseDialogFrames);
    f.Method("UnpauseDialogFrames", &UICinematic::UnpauseDialogFrames);
}
REGISTER_COMPONENT(UICinematic);
