/*
 * Plays a queue of dialog parts on a left or right speaker panel. CreateDialog appends the parts,
 * locks the hero and calls ShowCurrent, which copies the front part to currentPart and draws it.
 * SkipNext, for plain lines, and AnswerID, for questions, remove the front part and call
 * ShowCurrent again. An empty queue leads to EndDialog, which fires the end event and hides the
 * panel; a wrong answer hides it and fires the lose event instead. HideDialogs is the common exit
 * that unlocks the hero and clears isEnabled.
 */
#include "ui/UIPortretDialogs.h"

#include "hero/Character.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "services/language/DrommSystem.h"
#include "services/settings/SettingManager.h"

namespace {
Character* Hero() { return Character::activeCharacter.get(); }
}  // namespace

void UIPortretDialogs::Awake() { dialogs = this; }

// A panel that a newer one has replaced in dialogs leaves the flag alone, because the flag then
// belongs to the newer panel.
void UIPortretDialogs::OnDestroy() {
    // The flag is process-wide: a screen that goes with its scene takes its open dialog along.
    if (dialogs.get() == this || !dialogs) isEnabled = false;
}

void UIPortretDialogs::CreateDialog(const std::vector<PortretDialogPart>& dialog) {
    if (!dialogs || dialog.empty()) return;
    dialogs->_CreateDialog(dialog);
}

// Needs a registered panel, otherwise the events are dropped. They replace the previous pair and
// are not cleared when a dialog closes, so they stay in force until set again.
void UIPortretDialogs::SetSpecialEvents(const UIEvent& win, const UIEvent& lose) {
    if (!dialogs) return;
    dialogs->winQAEvent = win;
    dialogs->loseQAEvent = lose;
}

void UIPortretDialogs::SetSpecialEndEvent(const UIEvent& end) {
    if (!dialogs) return;
    dialogs->endQAEvent = end;
}

void UIPortretDialogs::_CreateDialog(const std::vector<PortretDialogPart>& dialog) {
    // Parts are added behind those still waiting, so an unfinished dialog continues from its front
    // part before the new ones appear.
    dialogParts.insert(dialogParts.end(), dialog.begin(), dialog.end());
    // Lets HideDialogs act from now on; before the first dialog it returns early, so it cannot
    // release a hero that something else has locked.
    everHeld_ = true;
    if (dialogPanel) dialogPanel->SetActive(true);
    if (Character* hero = Hero()) hero->LockPlayer(true);
    currentPart = {};
    isQuestion = false;
    questionsCount = 0;
    // For a dialog of one line and two questions this gives 2, and AnswerID counts it down to find
    // the last question.
    for (const auto& part : dialog)
        if (part.isQuestion) ++questionsCount;
    ShowCurrent();
    // A dialog that ended at once (a question without answers) is not open.
    isEnabled = !dialogParts.empty();
}

void UIPortretDialogs::EndDialog() {
    // Fires while the panel is still up and the hero locked. HideDialogs then empties the queue,
    // including parts a handler may have added.
    endQAEvent.Invoke();
    HideDialogs();
}

void UIPortretDialogs::ShowCurrent() {
    if (dialogParts.empty()) return EndDialog();
    // Kept as a copy, so AnswerID can read the answers from currentPart whatever happens to the
    // queue.
    currentPart = dialogParts.front();
    const PortretDialogPart& part = currentPart;
    HideSide(part.rightSide);
    Character* hero = Hero();
    if (hero && part.forceRotate && part.rotateTarget)
        hero->Flip(part.rotateTarget->position().x < hero->transform()->position().x);
    isQuestion = part.isQuestion;
    if (leftSideQA) leftSideQA->SetActive(false);
    if (rightSideQA) rightSideQA->SetActive(false);
    // A question nobody can answer would hold the hero for good: it ends the dialog instead.
    if (isQuestion && part.answers.empty()) return EndDialog();

    const bool right = part.rightSide;
    Ref<Text> replica = right ? rightHeroReplica : leftHeroReplica;
    Ref<Text> question = right ? questionTextR : questionTextL;
    Ref<GameObject> area = right ? rightSideQA : leftSideQA;
    const std::vector<Ref<Text>>& buttons = right ? BTNRSQAList : BTNLSQAList;
    if (isQuestion) {
        if (replica) replica->gameObject()->SetActive(false);
        if (question) question->gameObject()->SetActive(true);
        if (area) area->SetActive(true);
        const size_t count = part.answers.size();
        // Runs over the buttons, not the answers, so spare buttons are hidden: with four buttons
        // and two answers, 0 and 1 are shown and 2 and 3 switched off.
        for (size_t i = 0; i < buttons.size(); ++i) {
            if (!buttons[i]) continue;
            // The list holds the labels; the object to switch is the label's parent, or the label
            // itself if it has none.
            Transform* holder = buttons[i]->transform()->parent();
            GameObject* button = holder ? holder->gameObject() : buttons[i]->gameObject();
            if (i < count) {
                const QustionAnswer& a = part.answers[i];
                buttons[i]->text = DrommSystem::GetTranslate(
                    a.text ? a.text->translates : std::vector<std::string>{}, a.text_rus, a.text_eng);
                button->SetActive(true);
            } else {
                button->SetActive(false);
            }
            // Two answers stand top and bottom; three or four as two top and two bottom buttons.
            const std::string* sprite = nullptr;
            // With three answers, 0 and 1 get the top sprite and 2 the bottom one. With two, an
            // index from 2 up gets none, since its button is hidden.
            if (i == 0)
                sprite = &topAnswerSprite;
            else if (count == 2)
                sprite = i == 1 ? &botAnswerSprite : nullptr;
            else
                sprite = i == 1 ? &topAnswerSprite : &botAnswerSprite;
            if (auto* image = button->GetComponent<Image>(); image && sprite) image->sprite = *sprite;
        }
    } else {
        if (replica) replica->gameObject()->SetActive(true);
        if (question) question->gameObject()->SetActive(false);
        if (leftSideQA) leftSideQA->SetActive(false);
        if (rightSideQA) rightSideQA->SetActive(false);
    }
    Ref<Image> icon = right ? rightHeroIcon : leftHeroIcon;
    Ref<Text> name = right ? rightHeroName : leftHeroName;
    if (icon) icon->sprite = part.portret;
    // Language ID 0 gives false; any other ID counts as Russian here.
    const bool russian = SettingManager::GetLangID() != 0;
    if (name) name->text = part.Name(russian);
    // The same string goes to replica and question, as just one of the two is visible for a given
    // part.
    if (replica) replica->text = part.Replica(russian);
    if (question) question->text = part.Replica(russian);
    // Keyboard and gamepad players step through with the submit key, as on every other screen: the
    // first answer of a question, else the next button, is selected for them.
    GameObject* from = isQuestion ? area.get() : dialogPanel.get();
    if (Button* button = from ? from->GetComponentInChildren<Button>() : nullptr)
        EventSystem::SetSelectedGameObject(button->gameObject());
}

// Ignored during a question, which only AnswerID may pass. After the last line the queue is empty
// and ShowCurrent ends the dialog.
void UIPortretDialogs::SkipNext() {
    if (isQuestion) return;
    if (!dialogParts.empty()) {
        dialogParts.erase(dialogParts.begin());
        ShowCurrent();
        return;
    }
    EndDialog();
}

// ID is an index into the current answers; one outside the range counts as a wrong answer. With
// two questions, the first right answer lowers the count from 2 to 1 and play goes on, and the
// second brings it to 0 and fires the win event.
void UIPortretDialogs::AnswerID(int ID) {
    if (!isQuestion || dialogParts.empty()) return;
    --questionsCount;
    const auto& answers = currentPart.answers;
    const bool right = ID >= 0 && size_t(ID) < answers.size() && answers[size_t(ID)].rightAnswer;
    if (right) {
        if (questionsCount == 0) {
            winQAEvent.Invoke();
            // The answered question is still at the front, so a size of 1 means nothing follows
            // it. Otherwise the remaining lines are played after the win.
            if (dialogParts.size() == 1) return EndDialog();
        }
        dialogParts.erase(dialogParts.begin());
        ShowCurrent();
        return;
    }
    // Hidden before the event fires, so a dialog opened by a lose handler is not cleared again.
    HideDialogs();
    loseQAEvent.Invoke();
}

// Closes without firing an event; callers that need one invoke it themselves.
void UIPortretDialogs::HideDialogs() {
    if (!everHeld_) return;
    dialogParts.clear();
    isQuestion = false;
    if (dialogPanel) dialogPanel->SetActive(false);
    if (leftSide) leftSide->SetActive(false);
    if (rightSide) rightSide->SetActive(false);
    if (Character* hero = Hero()) hero->LockPlayer(false);
    isEnabled = false;
}

// Exactly one side is meant to show: true hides the left and shows the right, false the reverse.
void UIPortretDialogs::HideSide(bool hideLeft) {
    if (leftSide) leftSide->SetActive(!hideLeft);
    if (rightSide) rightSide->SetActive(hideLeft);
}

void UIPortretDialogs::Reflect(Fields<UIPortretDialogs>& f) {
    f("leftHeroIcon", &UIPortretDialogs::leftHeroIcon);
    f("leftHeroName", &UIPortretDialogs::leftHeroName);
    f("leftHeroReplica", &UIPortretDialogs::leftHeroReplica);
    f("rightHeroIcon", &UIPortretDialogs::rightHeroIcon);
    f("rightHeroName", &UIPortretDialogs::rightHeroName);
    f("rightHeroReplica", &UIPortretDialogs::rightHeroReplica);
    f("dialogPanel", &UIPortretDialogs::dialogPanel);
    f("leftSide", &UIPortretDialogs::leftSide);
    f("rightSide", &UIPortretDialogs::rightSide);
    f("winQAEvent", &UIPortretDialogs::winQAEvent);
    f("loseQAEvent", &UIPortretDialogs::loseQAEvent);
    f("endQAEvent", &UIPortretDialogs::endQAEvent);
    f("questionTextL", &UIPortretDialogs::questionTextL);
    f("leftSideQA", &UIPortretDialogs::leftSideQA);
    f("BTNLSQAList", &UIPortretDialogs::BTNLSQAList);
    f("questionTextR", &UIPortretDialogs::questionTextR);
    f("rightSideQA", &UIPortretDialogs::rightSideQA);
    f("BTNRSQAList", &UIPortretDialogs::BTNRSQAList);
    f("topAnswerSprite", &UIPortretDialogs::topAnswerSprite);
    f("midAnswerSprite", &UIPortretDialogs::midAnswerSprite);
    f("botAnswerSprite", &UIPortretDialogs::botAnswerSprite);
    f("isQuestion", &UIPortretDialogs::isQuestion);
    f("questionsCount", &UIPortretDialogs::questionsCount);
    f.Method("SkipNext", &UIPortretDialogs::SkipNext);
    f.Method("AnswerID", &UIPortretDialogs::AnswerID);
    f.Method("ShowCurrent", &UIPortretDialogs::ShowCurrent);
    f.Method("HideDialogs", &UIPortretDialogs::HideDialogs);
}
REGISTER_COMPONENT(UIPortretDialogs);
