/*
 * Draws the level map from the saved LevelVisible_ keys and leads a chosen entry to the loading of
 * its level. Redraw decides which entries are open and sets nextLevel, which Update then uses to
 * blink the newest entry and to place the marker. A choice runs through ChooseLevel, ChooseDiff,
 * the modal window and ModalCallback, with chooseLevel carrying the entry's index between them.
 * Level numbers coming in from outside count from 1, while nextLevel and chooseLevel count from 0.
 */
#include "ui/UIMapDraw.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/common/SmartMath.h"
#include "services/language/LocalText.h"
#include "services/language/UILanguageHandler.h"
#include "services/online/GAInstance.h"
#include "ui/UIModalWindow.h"
#include "ui/UISceneRoad.h"

namespace {
// Calls SetActive only on a real change, which lets Update call it every frame. A null object is
// ignored.
void Show(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}
// Keyboard and gamepad land on the first button of what just opened.
void SelectFirstButton(GameObject* o) {
    // Without an object or a button in it, the selection stays where it was.
    if (!o) return;
    if (auto* b = o->GetComponentInChildren<Button>()) EventSystem::SetSelectedGameObject(b->gameObject());
}
}  // namespace

void UIMapDraw::LevelData::Reflect(Fields<LevelData>& f) {
    f("name", &LevelData::name);
    f("image", &LevelData::image);
    f("levelCharacter", &LevelData::levelCharacter);
    f("levelID", &LevelData::levelID);
    f("hidden", &LevelData::hidden);
}

// Returns the highest number whose key is set and does not stop at gaps: with only 2 and 5 set the
// result is 5. Level 1 needs no key, so the result is at least 1.
int UIMapDraw::GetLastOpenLevel() {
    int last = 1;
    for (int n = 2; n <= kLastEntryKey; ++n)
        if (Prefs::GetInt("LevelVisible_" + std::to_string(n), 0) > 0) last = n;
    return last;
}

void UIMapDraw::Start() {
    Redraw();
    // The newest open entry is where the player most likely goes on.
    if (nextLevel < int(levels.size()) && levels[nextLevel].image)
        SelectFirstButton(levels[nextLevel].image->gameObject());
}

// Closes the choice panels, then opens entry j when j is below the last open level and the entry
// is not hidden. nextLevel ends on the last entry opened: with last = 3 and entry 2 hidden, it is
// 1.
void UIMapDraw::Redraw() {
    Show(levelSettings.get(), false);
    Show(heroChoice.get(), false);
    Show(diffChoice.get(), false);
    nextLevel = 0;
    if (!levels.empty() && levels[0].image) Show(levels[0].image->gameObject(), true);
    int last = GetLastOpenLevel();
    Prefs::SetInt("lastOpenLevel", last);
    for (int j = 0; j < int(levels.size()); ++j) {
        bool open = j < last && !levels[j].hidden;
        if (open) nextLevel = j;
        if (levels[j].image) Show(levels[j].image->gameObject(), open);
    }
}

void UIMapDraw::OnEnabled() {  // NOLINT(bugprone-virtual-near-miss): called by name from events
    Redraw();
    // Takes the present zoom as the target, so that Update does not ease towards an older one.
    if (map) targetScroll = map->localScale().x;
}

void UIMapDraw::Update() {
    float dt = Time::deltaTime();
    blinkDelay -= dt;
    if (blinkDelay < 0) blinkDelay = blinkTimer;
    if (nextLevel >= 0 && nextLevel < int(levels.size()) && levels[nextLevel].image) {
        float p = SmartMath::Percent(blinkTimer, blinkDelay);
        // For p from 0 to 100 the fourth component falls from 1.2 to 0.7 at p = 50 and rises
        // again, which makes the pulse.
        levels[nextLevel].image->color = {1, 1, 1, std::fabs(p * 0.01f - 0.5f) + 0.7f};
    }
    if (map) {
        targetScroll = std::clamp(targetScroll + Input::mouseScrollDelta().y * 35 * dt, 1.f, 1.55f);
        float s = map->localScale().x;
        // Closes a share of the gap each frame, a fifth of it at 0.02 s. The clamp keeps a frame
        // longer than 0.1 s from overshooting the target.
        s += (targetScroll - s) * std::clamp(dt * 10, 0.f, 1.f);
        map->SetLocalScale({s, s, 1});
    }
    if (cursor) {
        // The marker needs a child of the entry's picture to stand on, so the childCount test must
        // come before GetChild(0). Entry index 19 shows no marker either.
        bool hide = nextLevel == 19 || nextLevel >= int(levels.size()) || !levels[nextLevel].image ||
                    levels[nextLevel].image->transform()->childCount() == 0;
        Show(cursor->gameObject(), !hide);
        if (!hide) {
            Transform* mark = levels[nextLevel].image->transform()->GetChild(0);
            // Moves the marker only when the newest entry has changed, and centres it on its new
            // parent.
            if (cursor->parent() != mark) {
                cursor->SetParent(mark, false);
                cursor->anchoredPosition = {0, 0};
            }
        }
    }
}

// Takes a number counted from 1: level 5 selects index 4. A number out of range is logged and
// leaves the panels and the earlier choice untouched.
void UIMapDraw::ChooseLevel(int level) {
    if (level < 1 || level > int(levels.size())) {
        Log::Warning("[Map] no map entry " + std::to_string(level));
        return;
    }
    chooseLevel = level - 1;
    Show(levelSettings.get(), true);
    Show(diffChoice.get(), true);
    CharChoice::SetChar(int(levels[chooseLevel].levelCharacter));
    SelectFirstButton(diffChoice.get());
}

// The argument is unused; ChooseLevel has already set the entry's character.
void UIMapDraw::ChooseCharacter(int) {
    Show(heroChoice.get(), false);
    Show(diffChoice.get(), true);
    SelectFirstButton(diffChoice.get());
}

void UIMapDraw::ChooseDiff(int diff) {
    Show(levelSettings.get(), false);
    Show(diffChoice.get(), false);
    CharChoice::SetDifficult(diff);
    std::string question = TranslateBy(PlayLevel.get(), "Начать уровень", "Play level") + " " +
                           std::to_string(chooseLevel + 1) + "?";
    // The answer comes later, so the callback holds a Ref and tests it instead of relying on a
    // bare this.
    UIModalWindow::ShowModal(
        [self = Ref<UIMapDraw>(this)](bool v) {
            if (self) self->ModalCallback(v);
        },
        TranslateBy(LevelShoose.get(), "Выбор уровня", "Level choose"), question,
        TranslateBy(Play.get(), "Начать", "Start"), TranslateBy(Return.get(), "Вернуться", "Return"));
    // Sent once the question has been put, whatever the answer turns out to be.
    GAInstance::SendEvent("Globals", "Player", diff != 0 ? "DiffHard" : "DiffEasy", 1);
}

// Yes loads by the entry's own levelID, which need not match its index. No selects the entry's
// button again, as ChooseDiff has hidden the panels.
void UIMapDraw::ModalCallback(bool value) {
    if (value && chooseLevel >= 0 && chooseLevel < int(levels.size()))
        UISceneRoad::Load(levels[chooseLevel].levelID);
    else if (!value && chooseLevel >= 0 && chooseLevel < int(levels.size()) && levels[chooseLevel].image)
        SelectFirstButton(levels[chooseLevel].image->gameObject());
}

void UIMapDraw::Reflect(Fields<UIMapDraw>& f) {
    f("LevelShoose", &UIMapDraw::LevelShoose);
    f("PlayLevel", &UIMapDraw::PlayLevel);
    f("Play", &UIMapDraw::Play);
    f("Return", &UIMapDraw::Return);
    f("levelSettings", &UIMapDraw::levelSettings);
    f("heroChoice", &UIMapDraw::heroChoice);
    f("diffChoice", &UIMapDraw::diffChoice);
    f("cursor", &UIMapDraw::cursor);
    f("map", &UIMapDraw::map);
    f("levels", &UIMapDraw::levels);
    f.State("nextLevel", &UIMapDraw::nextLevel);
    f.State("chooseLevel", &UIMapDraw::chooseLevel);
    f("blinkTimer", &UIMapDraw::blinkTimer);
    f.State("blinkDelay", &UIMapDraw::blinkDelay);
    f("targetScroll", &UIMapDraw::targetScroll);
    // Events reach these methods by the strings given here, so a string must change together with
    // the events that use it.
    f.Method("Redraw", &UIMapDraw::Redraw);
    f.Method("OnEnabled", &UIMapDraw::OnEnabled);
    f.Method("ChooseLevel", &UIMapDraw::ChooseLevel);
    f.Method("ChooseCharacter", &UIMapDraw::ChooseCharacter);
    f.Method("ChooseDiff", &UIMapDraw::ChooseDiff);
    f.Method("ModalCallback", &UIMapDraw::ModalCallback);
}
REGISTER_COMPONENT(UIMapDraw);
