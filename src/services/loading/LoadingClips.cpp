#include "services/loading/LoadingClips.h"

#include "platform/storage/Prefs.h"
#include "services/settings/SettingsPackage.h"

REGISTER_COMPONENT(LoadingClips);

void LoadingClips::Reflect(Fields<LoadingClips>& f) {
    f("image", &LoadingClips::image);
    f("text", &LoadingClips::text);
    f("clips", &LoadingClips::clips);
    f("currentID", &LoadingClips::currentID);
    f("useForEditor", &LoadingClips::useForEditor);
    f("editorClipID", &LoadingClips::editorClipID);
    f("Translates", &LoadingClips::Translates);
}

void LoadingClips::OnEnable() {
    SettingsData settings = SettingsPackage::Load();
    currentID = Prefs::GetInt(kClipKey, 0);
    // The game has no scene editor, so the editor's pinned tip never applies.
    if (currentID < 0) currentID = 0;
    if (currentID < int(clips.size())) {
        Prefs::SetInt(kClipKey, currentID + 1);
    } else {
        currentID = 0;
        Prefs::SetInt(kClipKey, 1);
    }
    Prefs::Save();
    if (clips.empty()) return;  // a loading screen without tips shows its bar alone
    const ClipInfo& clip = clips[size_t(currentID)];
    if (image) image->sprite = clip.image;
    if (!text) return;
    text->text = settings.lang != 0 ? clip.textRus : clip.textEng;
    // A code the handler has no text for keeps the two-way text rather than an empty tip.
    if (clip.translates) {
        std::string translated = clip.translates->getTranslate();
        if (!translated.empty()) text->text = translated;
    }
}
