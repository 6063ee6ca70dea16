#pragma once
#include <string>
#include <vector>

#include "hero/CharChoice.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

class Image;
class RectTransform;
class UILanguageHandler;

// The level map: one entry per level, opened level by level; an entry asks the difficulty, the modal window
// confirms and the loader starts the level.
class UIMapDraw : public Behaviour {
public:
    struct LevelData {
        std::string name;
        Ref<Image> image;  // the entry's picture and button; its first child marks where the marker stands
        CharChoice::Char levelCharacter = CharChoice::Char::TALVEK;
        int levelID = 0;
        bool hidden = false;

        static void Reflect(Fields<LevelData>& f);
    };

    static constexpr int kLastEntryKey = 22;

    Ref<UILanguageHandler> LevelShoose;
    Ref<UILanguageHandler> PlayLevel;
    Ref<UILanguageHandler> Play;
    Ref<UILanguageHandler> Return;
    Ref<GameObject> levelSettings;
    Ref<GameObject> heroChoice;
    Ref<GameObject> diffChoice;
    Ref<RectTransform> cursor;
    Ref<RectTransform> map;
    std::vector<LevelData> levels;
    int nextLevel = 0;
    int chooseLevel = 0;
    float blinkTimer = 3;
    float blinkDelay = 0;
    float targetScroll = 1.55f;

    static int GetLastOpenLevel();
    void Redraw();
    void OnEnabled();
    void ChooseLevel(int level);
    void ChooseCharacter(int ID);
    void ChooseDiff(int diff);
    void ModalCallback(bool value);

    static void Reflect(Fields<UIMapDraw>& f);

protected:
    void Start() override;
    void Update() override;
};
