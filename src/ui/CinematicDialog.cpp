/*
 * Shows queued dialog parts one at a time on the left or right side of a panel. CreateDialog
 * appends parts through the shared instance and draws the front one; each SkipNext drops the front
 * and draws the next. When the queue runs out the panel closes and the cinematic manager is told
 * to continue its frames.
 */
#include "ui/CinematicDialog.h"

#include "platform/core/Reflect.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "services/settings/SettingsPackage.h"
#include "ui/UICinematic.h"

void CinematicDialog::Awake() {
    dialogs = this;
    // The panels start hidden and stay so until CreateDialog opens them.
    if (leftSide) leftSide->SetActive(false);
    if (rightSide) rightSide->SetActive(false);
    if (dialogPanel) dialogPanel->SetActive(false);
}

void CinematicDialog::Start() {
    settingsData = SettingsPackage::Load();
    lang = settingsData.lang;
}

UICinematic* CinematicDialog::cinematicManager() { return UICinematic::manager.get(); }

// An empty list returns early, so it neither opens the panel nor resumes the show. Parts added
// during a running dialog join the end of the queue, and the replica on screen stays the front
// one.
void CinematicDialog::CreateDialog(const std::vector<PortretDialogPart>& dialog) {
    if (!dialogs || dialog.empty()) return;
    CinematicDialog& d = *dialogs;
    d.dialogParts.insert(d.dialogParts.end(), dialog.begin(), dialog.end());
    if (d.dialogPanel) {
        d.dialogPanel->SetActive(true);
        // The talk waits for its Next button, so the keyboard and the gamepad must be able to press it.
        if (auto* next = d.dialogPanel->GetComponentInChildren<Button>())
            EventSystem::SetSelectedGameObject(next->gameObject());
    }
    d.ShowFirst();
}

// Draws the front part without removing it; SkipNext does that. The side not speaking is hidden,
// and an unset widget is passed over.
void CinematicDialog::ShowFirst() {
    if (dialogParts.empty()) return EndDialog();
    const PortretDialogPart& part = dialogParts.front();
    const bool right = part.rightSide;
    if (leftSide) leftSide->SetActive(!right);
    if (rightSide) rightSide->SetActive(right);
    Ref<Image> icon = right ? rightHeroIcon : leftHeroIcon;
    Ref<Text> name = right ? rightHeroName : leftHeroName;
    Ref<Text> replica = right ? rightHeroReplica : leftHeroReplica;
    if (icon) icon->sprite = part.portret;
    // Zero selects one language and each other value the second.
    if (name) name->text = part.Name(lang != 0);
    if (replica) replica->text = part.Replica(lang != 0);
}

// With two parts queued, the first call shows the second part and the second call empties the
// queue, which ends the dialog through ShowFirst.
void CinematicDialog::SkipNext() {
    if (dialogParts.empty()) return EndDialog();
    dialogParts.erase(dialogParts.begin());
    ShowFirst();
}

void CinematicDialog::EndDialog() {
    if (leftSide) leftSide->SetActive(false);
    if (rightSide) rightSide->SetActive(false);
    if (dialogPanel) dialogPanel->SetActive(false);
    // The dialog can also run without a cinematic manager; then closing the panels is all that
    // happens.
    if (UICinematic* show = cinematicManager()) show->UnpauseDialogFrames();
}

void CinematicDialog::Reflect(Fields<CinematicDialog>& f) {
    f("dialogParts", &CinematicDialog::dialogParts);
    f("leftHeroIcon", &CinematicDialog::leftHeroIcon);
    f("leftHeroName", &CinematicDialog::leftHeroName);
    f("leftHeroReplica", &CinematicDialog::leftHeroReplica);
    f("rightHeroIcon", &CinematicDialog::rightHeroIcon);
    f("rightHeroName", &CinematicDialog::rightHeroName);
    f("rightHeroReplica", &CinematicDialog::rightHeroReplica);
    f("dialogPanel", &CinematicDialog::dialogPanel);
    f("leftSide", &CinematicDialog::leftSide);
    f("rightSide", &CinematicDialog::rightSide);
    f("lang", &CinematicDialog::lang);
    f.Method("SkipNext", &CinematicDialog::SkipNext);
}
REGISTER_COMPONENT(CinematicDialog);
