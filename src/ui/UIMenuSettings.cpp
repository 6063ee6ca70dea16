/*
 * Runs the settings window between the stored SettingsData and the controls on screen.
 * LoadSettings fills the controls, and edits stay in them, with the chosen resolution in
 * resolutionID, until SaveAll writes them back. SaveSettings and CancelSettings only ask; the work
 * is done in ReturnSaveModal and ReturnCancelModal when the modal window answers. The resolution
 * list is built once in Awake, and a picked entry comes back through the static ChooseResolution.
 */
#include "ui/UIMenuSettings.h"

#include "platform/base/Log.h"
#include "platform/core/Reflect.h"
#include "platform/services/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "services/language/LocalText.h"
#include "services/language/UILanguageHandler.h"
#include "services/settings/SettingsPackage.h"
#include "ui/UIModalWindow.h"
#include "ui/UIResolutionButton.h"
#include "ui/UITotalMenuManager.h"

namespace {
// Leaves null objects and those already in the wanted state alone.
void Show(const Ref<GameObject>& o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}
}  // namespace

void UIMenuSettings::Awake() {
    // The static ChooseResolution finds the window through this reference.
    menuSettings = this;
    // The answers are read when a question opens: the language may change in between.
    Yes = TranslateBy(yes.get(), "Да", "Yes");
    No = TranslateBy(no.get(), "Нет", "No");
    for (int i = 0; i < int(resolutions.size()); ++i) {
        // A size the display cannot show, or too small to lay the screens out, is never offered.
        if (!resolutions[i].Usable() || !resolutionPreff) continue;
        // The entry carries the index in resolutions, not its place in the visible list. If index
        // 1 is left out, the buttons carry 0 and 2 and still pick the right size.
        GameObject* entry =
            Instantiate(resolutionPreff, resolutionList ? resolutionList->transform() : nullptr);
        auto* button = entry ? entry->GetComponent<UIResolutionButton>() : nullptr;
        if (!button) continue;
        button->resolutionID = i;
        if (button->text) button->text->text = resolutions[i].Label();
    }
}

// Each opening starts on the settings page with the stored values, so edits left unsaved are
// dropped.
void UIMenuSettings::OnEnable() {
    Show(settingsPanel, true);
    Show(resolutionPanel, false);
    LoadSettings();
}

// An index outside the list leaves the label as it was.
void UIMenuSettings::ShowChosen() {
    if (currentResolution && resolutionID >= 0 && resolutionID < int(resolutions.size()))
        currentResolution->text = resolutions[resolutionID].Label();
}

// The controls are set without notifying, so that loading does not count as a change by the
// player.
void UIMenuSettings::LoadSettings() {
    SettingsData data = SettingsPackage::Load();
    if (fullscreenToggle) fullscreenToggle->SetIsOnWithoutNotify(data.fullscreen);
    if (musicVolumeSlider) musicVolumeSlider->SetValueWithoutNotify(data.musicVolume);
    if (volVolumeSlider) volVolumeSlider->SetValueWithoutNotify(data.volVolume);
    resolutionID = data.ResolutionIndex(resolutions.size());
    ShowChosen();
}

// The settings page is hidden here, so the selection moves to the first button of the list.
void UIMenuSettings::ShowResolutions() {
    Show(settingsPanel, false);
    Show(resolutionPanel, true);
    if (resolutionPanel)
        if (auto* b = resolutionPanel->GetComponentInChildren<Button>())
            EventSystem::SetSelectedGameObject(b->gameObject());
}

// Does nothing while there is no settings window.
void UIMenuSettings::ChooseResolution(int ID) {
    if (UIMenuSettings* s = menuSettings.get()) s->_ChooseResolution(ID);
}

// Returns to the settings page even when the ID is refused, and the earlier choice then stays. An
// accepted ID only changes resolutionID and the label; the display changes in SaveAll.
void UIMenuSettings::_ChooseResolution(int ID) {
    Show(settingsPanel, true);
    Show(resolutionPanel, false);
    if (ID < 0 || ID >= int(resolutions.size()) || !resolutions[ID].Usable()) {
        Log::Warning("[Settings] resolution " + std::to_string(ID) + " is not offered");
        return;
    }
    resolutionID = ID;
    ShowChosen();
}

void UIMenuSettings::SaveSettings() {
    // The question stays open after this returns, so the callback checks that the window still
    // exists before it passes the answer on.
    UIModalWindow::ShowModal(
        [self = Ref<UIMenuSettings>(this)](bool v) {
            if (self) self->ReturnSaveModal(v);
        },
        TranslateBy(saving.get(), "Сохранение", "Saving"),
        TranslateBy(saveParams.get(), "Сохранить заданные параметры?", "Save this parameters?"),
        TranslateBy(yes.get(), "Да", "Yes"), TranslateBy(no.get(), "Нет", "No"));
}

void UIMenuSettings::CancelSettings() {
    UIModalWindow::ShowModal(
        [self = Ref<UIMenuSettings>(this)](bool v) {
            if (self) self->ReturnCancelModal(v);
        },
        TranslateBy(cancel.get(), "Отмена", "Cancel"),
        TranslateBy(cancelSettings.get(), "Выйти без сохранения параметров?",
                    "Cancel without saving settings?"),
        TranslateBy(yes.get(), "Да", "Yes"), TranslateBy(no.get(), "Нет", "No"));
}

// No does not return to the page at once but asks whether to leave without saving. That second
// question stays visible because ButtonCallback hides the panel before it runs the answer.
void UIMenuSettings::ReturnSaveModal(bool val) {
    if (!val) return CancelSettings();
    SaveAll();
    UITotalMenuManager::OpenMenu(0);
}

// No keeps the page and its edits. Yes reloads the stored values first, which also resets
// resolutionID, and then opens menu 0.
void UIMenuSettings::ReturnCancelModal(bool val) {
    if (!val) return;
    LoadSettings();
    UITotalMenuManager::OpenMenu(0);
}

// Starts from the stored settings, so a value whose control is not set keeps what was saved.
void UIMenuSettings::SaveAll() {
    SettingsData data = SettingsPackage::Load();
    if (fullscreenToggle) data.fullscreen = fullscreenToggle->isOn();
    if (volVolumeSlider) data.volVolume = volVolumeSlider->value();
    // Checked before resolutionID indexes the list. An unusable choice leaves the stored
    // resolution alone, while the other settings are still saved.
    bool usable =
        resolutionID >= 0 && resolutionID < int(resolutions.size()) && resolutions[resolutionID].Usable();
    if (usable) data.resolutionID = resolutionID;
    if (musicVolumeSlider) data.musicVolume = musicVolumeSlider->value();
    SettingsPackage::Save(data);
    // The display is changed only on a desktop and with a usable size, after the settings are
    // stored.
    if (!Device::IsDesktop() || !usable) return;
    Device::SetResolution(resolutions[resolutionID].width, resolutions[resolutionID].height, data.fullscreen);
}

void UIMenuSettings::Reflect(Fields<UIMenuSettings>& f) {
    f("saving", &UIMenuSettings::saving);
    f("saveParams", &UIMenuSettings::saveParams);
    f("cancel", &UIMenuSettings::cancel);
    f("cancelSettings", &UIMenuSettings::cancelSettings);
    f("yes", &UIMenuSettings::yes);
    f("no", &UIMenuSettings::no);
    f("fullscreenToggle", &UIMenuSettings::fullscreenToggle);
    f("currentResolution", &UIMenuSettings::currentResolution);
    f("musicVolumeSlider", &UIMenuSettings::musicVolumeSlider);
    f("volVolumeSlider", &UIMenuSettings::volVolumeSlider);
    f("resolutionPreff", &UIMenuSettings::resolutionPreff);
    f("resolutionList", &UIMenuSettings::resolutionList);
    f("resolutions", &UIMenuSettings::resolutions);
    f("resolutionPanel", &UIMenuSettings::resolutionPanel);
    f("settingsPanel", &UIMenuSettings::settingsPanel);
    f.State("resolutionID", &UIMenuSettings::resolutionID);
    f.Method("ShowResolutions", &UIMenuSettings::ShowResolutions);
    f.Method("SaveSettings", &UIMenuSettings::SaveSettings);
    f.Method("CancelSettings", &UIMenuSettings::CancelSettings);
    // Called by name, SaveAll stores and applies at once, without the question SaveSettings asks.
    f.Method("SaveAll", &UIMenuSettings::SaveAll);
    f.Method("LoadSettings", &UIMenuSettings::LoadSettings);
}
REGISTER_COMPONENT(UIMenuSettings);
