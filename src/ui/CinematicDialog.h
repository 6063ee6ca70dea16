/*
 * Declares the dialog's shared instance, its queue and the widgets of its two sides. Callers go
 * through the static CreateDialog, and the panel is then stepped with SkipNext.
 */
#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/settings/SettingsData.h"
#include "ui/PortretDialogPart.h"

class UICinematic;

// The portrait dialog of a cut-scene slide: replicas only, clicked through; its end moves the show on.
class CinematicDialog : public Behaviour {
public:
    // Set in Awake, so CreateDialog does nothing before that. A later instance replaces an earlier
    // one.
    static inline Ref<CinematicDialog> dialogs;

    // The front element is the part on screen; it stays in the list until skipped.
    std::vector<PortretDialogPart> dialogParts;
    Ref<Image> leftHeroIcon;
    Ref<Text> leftHeroName;
    Ref<Text> leftHeroReplica;
    Ref<Image> rightHeroIcon;
    Ref<Text> rightHeroName;
    Ref<Text> rightHeroReplica;
    Ref<GameObject> dialogPanel;
    Ref<GameObject> leftSide;
    Ref<GameObject> rightSide;
    SettingsData settingsData;
    // Read from the saved settings once, in Start, so a language change made later does not reach
    // an existing dialog.
    int lang = 0;

    static void CreateDialog(const std::vector<PortretDialogPart>& dialog);
    void SkipNext();
    static UICinematic* cinematicManager();

    static void Reflect(Fields<CinematicDialog>& f);

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowFirst();
    void EndDialog();
};
