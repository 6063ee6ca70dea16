/*
 * Declares the settings window, whose controls hold the player's edits until they are saved or
 * dropped. Scene references supply the controls, panels and texts, and the static menuSettings
 * lets ChooseResolution work without an instance at hand.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "ui/CustomResolution.h"

class Slider;
class Text;
class Toggle;
class Transform;
class UILanguageHandler;

// The main menu's settings window: full screen, music and effects volumes and the resolution; saving and
// cancelling ask in the modal window and return to the main page.
class UIMenuSettings : public Behaviour {
public:
    // Text sources for the two questions and their answers; the code passes a Russian and an
    // English wording along with each.
    Ref<UILanguageHandler> saving;
    Ref<UILanguageHandler> saveParams;
    Ref<UILanguageHandler> cancel;
    Ref<UILanguageHandler> cancelSettings;
    Ref<UILanguageHandler> yes;
    Ref<UILanguageHandler> no;
    Ref<Toggle> fullscreenToggle;
    Ref<Text> currentResolution;
    Ref<Slider> musicVolumeSlider;
    Ref<Slider> volVolumeSlider;
    // Copied once per offered size; a copy without a UIResolutionButton gets no index or label.
    Template resolutionPreff;
    Ref<GameObject> resolutionList;
    // The index in this list is what gets saved as the resolution, so reordering it changes what a
    // stored choice means.
    std::vector<CustomResolution> resolutions;
    Ref<GameObject> resolutionPanel;
    Ref<GameObject> settingsPanel;
    int resolutionID = 0;
    std::string Yes;
    std::string No;

    static inline Ref<UIMenuSettings> menuSettings;

    void ShowResolutions();
    static void ChooseResolution(int ID);
    void _ChooseResolution(int ID);
    void SaveSettings();
    void CancelSettings();
    void ReturnSaveModal(bool val);
    void ReturnCancelModal(bool val);
    void SaveAll();
    void LoadSettings();

    static void Reflect(Fields<UIMenuSettings>& f);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowChosen();
};
