/*
 * Runs dialogs as a timed queue. Create, called by a creator or through the signal connected at
 * the end, drops the old dialog and fills frames. FixedUpdate counts the queue down and passes a
 * due frame to Fire, which can turn, lock or hide the hero, broadcast a level toggle, and open
 * either the answer menu or a bubble. The static calls go through the instance set in Awake and do
 * nothing without it.
 */
#include "ui/UIDialogs.h"

#include "hero/Hero.h"
#include "level/LevelHolds.h"
#include "level/LevelSignals.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "ui/UICallByName.h"
#include "ui/UIDialogContext.h"
#include "ui/UIDialogCreator.h"
#include "ui/UIDialogFrame.h"
#include "ui/UIPauseManager.h"
#include "ui/UISkip.h"

bool UIDialogs::isEnabled() { return dialogs && !dialogs->frames.empty(); }

void UIDialogs::Create(UIDialogCreator* creator, const std::vector<DialogFrame>& list) {
    if (!dialogs) return;
    dialogs->_Create(creator, list);
}

void UIDialogs::SkipAll() {
    if (!dialogs) return;
    dialogs->_SkipAll();
}

void UIDialogs::Awake() {
    dialogs = this;
    LevelHolds::AnswerDialogs(&isEnabled);
}

void UIDialogs::OnDestroy() {
    // If another screen has taken over the shared reference, its answer must stay installed, so
    // only the current owner, or the last one when the reference is empty, withdraws it.
    if (!dialogs || dialogs.get() == this) LevelHolds::AnswerDialogs(nullptr);
}

void UIDialogs::Start() {
    // A creator copied from a finished run, or left triggered in the data, may start again.
    for (auto* creator : FindObjectsOfType<UIDialogCreator>(true)) creator->FlushTrigger();
}

void UIDialogs::_Create(UIDialogCreator* creator, const std::vector<DialogFrame>& list) {
    // A new dialog replaces whatever runs and releases the hero first.
    _SkipAll();
    // The mark keeps the creator from starting the same dialog again; dialogs opened through the
    // signal have no creator to mark.
    if (creator) creator->SetTrigger();
    for (const DialogFrame& frame : list) {
        DialogFrame queued = frame;
        queued.parentCreator = creator;
        // The countdown runs on delay in the queued copy, so time keeps its set value.
        queued.delay = queued.time;
        frames.push_back(std::move(queued));
    }
    waitForSkip = true;
}

void UIDialogs::_SkipAll() {
    for (auto* bubble : FindObjectsOfType<UIDialogFrame>(true)) Destroy(bubble->gameObject());
    frames.clear();
    waitForSkip = false;
    // A frame with togglePlayer may have locked the hero, and the frame meant to unlock him may
    // just have been dropped.
    if (Hero::Active()) Hero::LockPlayer(Hero::Active(), false);
}

void UIDialogs::FixedUpdate() {
    if (UIPauseManager::isPaused()) return;
    const float step = Time::fixedDeltaTime();
    for (size_t i = 0; i < frames.size(); ++i) {
        frames[i].delay -= step;
        if (frames[i].delay <= 0) {
            // Every queued frame counts from the start of its dialog: frames behind wait for the next step.
            DialogFrame fired = std::move(frames[i]);
            // The frame leaves the queue before Fire runs, and the loop ends right after it, so
            // calls made by Fire may change the queue without upsetting the index.
            frames.erase(frames.begin() + std::ptrdiff_t(i));
            Fire(fired);
            return;
        }
    }
    // The flag makes Break run once per dialog. _SkipAll clears it, so a skipped dialog does not
    // come through here.
    if (frames.empty() && waitForSkip) {
        waitForSkip = false;
        UISkip::Break();
    }
}

void UIDialogs::Fire(const DialogFrame& frame) {
    // A frame without a point is dropped whole, its hero toggles and answers included.
    if (!frame.point) return;
    Character* hero = Hero::Active();
    // Flip gets true when the target stands to the left: target x 3 against hero x 5.
    if (hero && frame.forceRotate && frame.rotateTarget)
        Hero::Flip(hero, frame.rotateTarget->position().x < Hero::Position(hero).x);
    if (hero && frame.togglePlayer) Hero::ToggleLock(hero);
    if (hero && frame.hidePlayer) Hero::ToggleHide(hero);
    // The level set-up shows or hides its easy and hard object sets; a level without one has none.
    if (frame.levelToggle == ToggleVar::On) UICallByName::Broadcast("ShowLevel");
    if (frame.levelToggle == ToggleVar::Off) UICallByName::Broadcast("HideLevel");
    // A frame with answers opens the menu and gets no bubble.
    if (!frame.events.empty()) {
        UIDialogContext::ShowContext(frame);
        return;
    }
    // Both texts are required: the Russian one sets the pace in UIDialogFrame and the English one
    // replaces a missing translation.
    if (frame.text_eng.empty() || frame.text_rus.empty()) return;
    if (framePref.path.empty()) return;
    GameObject* made = Instantiate(framePref, transform());
    if (!made) return;
    made->transform()->SetLocalScale({1, 1, 1});
    auto* bubble = made->GetComponent<UIDialogFrame>();
    if (!bubble) return;
    Vector3 target = frame.target ? frame.target->position() : Vector3{};
    // The bubble places itself from frame.point, so the position argument can stay zero.
    bubble->Initialize(Vector3{}, target, frame);
    // This must follow Initialize, which moves the bubble to its anchor; before that its rectangle
    // would be compared in the wrong place.
    CloseCoveredBubbles(*bubble);
}

void UIDialogs::CloseCoveredBubbles(const UIDialogFrame& shown) {
    // A speaker says one line at a time, and a line never sits on another one: the older bubble goes.
    auto screenOf = [](const UIDialogFrame& b) { return b.rect ? b.rect->screenRect() : UIRect{}; };
    UIRect mine = screenOf(shown);
    // Rectangles that only touch do not overlap: x 0 with width 100 against x 100 fails the test.
    // The empty rectangle of a bubble without a rect never overlaps, though a shared point still
    // closes it.
    auto overlaps = [](const UIRect& a, const UIRect& b) {
        return a.width > 0 && b.width > 0 && a.x < b.x + b.width && b.x < a.x + a.width &&
               a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (auto* other : FindObjectsOfType<UIDialogFrame>(true)) {
        if (other == &shown) continue;
        if (other->frame.point == shown.frame.point || overlaps(mine, screenOf(*other)))
            Destroy(other->gameObject());
    }
}

void UIDialogs::Reflect(Fields<UIDialogs>& f) {
    f("framePref", &UIDialogs::framePref);
    f("frames", &UIDialogs::frames);
    f("waitForSkip", &UIDialogs::waitForSkip);
}
REGISTER_COMPONENT(UIDialogs);

namespace {
// The constant exists for its initializer, which connects the signals at program start.
[[maybe_unused]] const bool dialogsConnected = [] {
    LevelSignals::dialogsOpened.Connect(
        [](const std::vector<DialogFrame>& list) { UIDialogs::Create(nullptr, list); });
    LevelSignals::dialogsSkipped.Connect(&UIDialogs::SkipAll);
    return true;
}();
}  // namespace
