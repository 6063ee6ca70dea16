/*
 * Types one line of dialog into a bubble, character by character, and keeps the bubble on its
 * anchor. Initialize picks the text for the current language, works out a pace factor against the
 * Russian text and types the first character. FixedUpdate then counts delay down and calls
 * UpdateFrame for each further one. The object is scheduled for destruction when the characters
 * run out, or already in Initialize if the frame has a fixed delay.
 */
#include "ui/UIDialogFrame.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/services/Device.h"
#include "services/language/LangSource.h"
#include "services/settings/SettingsPackage.h"
#include "ui/UIPauseManager.h"

namespace {
// Cuts text by the top bits of each lead byte: 0xD0 >> 5 is 6, so a Cyrillic letter starting with
// it takes two bytes. A stray continuation byte counts as one character, which keeps the loop
// moving on broken text.
std::vector<std::string> SplitCharacters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        size_t n = lead < 0x80           ? 1
                   : (lead >> 5) == 0x6  ? 2
                   : (lead >> 4) == 0xE  ? 3
                   : (lead >> 3) == 0x1E ? 4
                                         : 1;
        // A sequence cut off by the end of the text is shortened to the bytes that remain.
        if (i + n > text.size()) n = text.size() - i;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

bool IsStop(const std::string& c) { return c == "." || c == "?" || c == "!" || c == ","; }
}  // namespace

// Weighs letters, spaces and stops 1 : 2 : 3, the same ratio UpdateFrame uses for its delays. "Hi,
// you." adds up to 0.65, and the factor 1.5 makes it 0.975.
float UIDialogFrame::CalculateSpeachTime(const std::string& text) {
    float sum = 0;
    for (const auto& c : SplitCharacters(text)) sum += IsStop(c) ? 0.15f : c == " " ? 0.10f : 0.05f;
    return 1.5f * sum;
}

// The result is a percentage, unlike the compensation field, which is a plain factor. The primal
// text is the divisor, so it must not be empty.
float UIDialogFrame::Compensation(const std::string& text, const std::string& primal) {
    return 100 * CalculateSpeachTime(text) / CalculateSpeachTime(primal);
}

void UIDialogFrame::Initialize(Vector3 where, Vector3 aim, const DialogFrame& source) {
    if (dialog) {
        dialog->text.clear();
        // This adds to the current size, so a second Initialize on the same bubble would enlarge
        // the text again.
        if (Device::IsAndroid()) dialog->fontSize += EXTRA_FOR_ANDROID;
    }
    frame = source;
    position = where;
    target = aim;

    code_ = SettingsPackage::Load().StrLang;
    if (code_.empty()) code_ = "ru";
    // A text slower than the Russian one gets a factor below 1: a Russian time of 3 against 6
    // gives 0.5, which halves each delay. An empty text has time 0 and gets 1 instead of a
    // division by zero.
    auto relative = [&](const std::string& text) {
        float t = CalculateSpeachTime(text);
        return t > 0 ? CalculateSpeachTime(frame.text_rus) / t : 1.f;
    };
    field.clear();
    compensation = 1;
    if (code_ == "ru") {
        field = frame.text_rus;
    } else if (code_ == "en") {
        field = frame.text_eng;
        compensation = relative(field);
    } else if (int slot = LangSource::SlotOf(code_); slot >= 0) {
        // English stands in when the translation table is shorter than the slot count or its entry
        // is empty.
        bool missing =
            frame.translates.size() < size_t(LangSource::SlotCount) || frame.translates[size_t(slot)].empty();
        field = missing ? frame.text_eng : frame.translates[size_t(slot)];
        compensation = relative(field);
    }
    characters_ = SplitCharacters(field);
    cursor = 0;
    tempString.clear();
    readyToDestroy = false;

    UpdateFrame();
    // A fixed delay sets the lifetime here while typing goes on: a delay of 2 removes the bubble
    // after 3. Setting readyToDestroy keeps UpdateFrame from scheduling its own, possibly earlier,
    // end.
    if (frame.fixedDelay > 0) {
        readyToDestroy = true;
        Destroy(gameObject(), frame.fixedDelay + 1);
    }
    FollowAnchor();
}

void UIDialogFrame::UpdateFrame() {
    if (cursor >= int(characters_.size())) {
        // The finished text stays for one more second, and the flag keeps later calls from
        // scheduling the end again.
        if (!readyToDestroy) {
            readyToDestroy = true;
            Destroy(gameObject(), 1);
        }
        return;
    }
    const std::string& c = characters_[size_t(cursor)];
    if (code_ == "ar")
        tempString = c + tempString;  // the text grows from right to left
    else
        tempString += c;
    if (dialog) dialog->text = tempString + "  ";
    // With period 0.05 and factor 1, the wait is 0.15 after a stop, 0.10 after a space and 0.05
    // after a letter.
    delay = IsStop(c)  ? period * 3 * compensation
            : c == " " ? period * 2 * compensation
                       : period * compensation;
    ++cursor;
}

void UIDialogFrame::FixedUpdate() {
    // A pause stops the typing, but the bubble still follows its anchor.
    if (!UIPauseManager::isPaused()) {
        if (delay <= 0)
            UpdateFrame();
        else
            delay -= Time::fixedDeltaTime();
    }
    FollowAnchor();
}

void UIDialogFrame::Update() { FollowAnchor(); }

// Solves the layout backwards: it finds the goal in the parent's local units and subtracts the
// point the rect's anchors refer to, which leaves the anchoredPosition that puts the pivot on the
// goal.
void UIDialogFrame::FollowAnchor() {
    if (!rect || !frame.point) return;
    Vector3 world = frame.point->position();
    // The bubble's pivot goes where the anchor is: on screen for overlay canvases, in the world otherwise.
    auto* parentRect = dynamic_cast<RectTransform*>(rect->parent());
    UIPlacement parent;
    if (parentRect) {
        parent = parentRect->Placement();
    } else {
        rect->SetPosition(world);
        return;
    }
    Vector2 goal{world.x, world.y};
    if (!parent.world) {
        Camera* cam = Camera::main();
        if (!cam) return;
        Resolution screen = Device::ScreenSize();
        Vector2 s = cam->WorldToScreenPoint(goal, screen.width, screen.height);
        // The y axis is flipped here: on a screen 1080 high, 200 becomes 880.
        goal = {s.x, float(screen.height) - s.y};
    }
    // The scale is a divisor below, so with a zero scale the bubble keeps its last place.
    if (parent.scale.x == 0 || parent.scale.y == 0) return;
    const UIRect& p = parent.rect;
    Vector2 lo{p.x + p.width * rect->anchorMin.x, p.y + p.height * rect->anchorMin.y};
    Vector2 hi{p.x + p.width * rect->anchorMax.x, p.y + p.height * rect->anchorMax.y};
    // For a parent rect with x 0 and width 1000 and both anchors at 0.5, lo.x and hi.x are 500, so
    // the reference is 500 whatever the pivot. A local goal of 620 then gives an
    // anchoredPosition.x of 120.
    Vector2 anchorRef{lo.x + (hi.x - lo.x) * rect->pivot.x, lo.y + (hi.y - lo.y) * rect->pivot.y};
    Vector2 local{(goal.x - parent.pivot.x) / parent.scale.x, (goal.y - parent.pivot.y) / parent.scale.y};
    rect->anchoredPosition = local - anchorRef;
}

void UIDialogFrame::Reflect(Fields<UIDialogFrame>& f) {
    f("rect", &UIDialogFrame::rect);
    f("dialog", &UIDialogFrame::dialog);
    f("bubbles", &UIDialogFrame::bubbles);
    f("bubble", &UIDialogFrame::bubble);
    f("field", &UIDialogFrame::field);
    f("position", &UIDialogFrame::position);
    f("target", &UIDialogFrame::target);
    f("cursor", &UIDialogFrame::cursor);
    f("period", &UIDialogFrame::period);
    f("delay", &UIDialogFrame::delay);
    f("readyToDestroy", &UIDialogFrame::readyToDestroy);
    f("tempString", &UIDialogFrame::tempString);
    f("compensation", &UIDialogFrame::compensation);
    f.Method("UpdateFrame", &UIDialogFrame::UpdateFrame);
}
REGISTER_COMPONENT(UIDialogFrame);
