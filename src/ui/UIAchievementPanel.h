#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class Image;
class Text;

// One achievement row: the achievements page's rows and the unlock popup's panel.
class UIAchievementPanel : public Behaviour {
public:
    Ref<Image> icon;
    Ref<Text> header;
    Ref<Text> desc;
    Ref<Image> loadBar;  // its fill shows the progress 0..1

    void SetData(const std::string& iconSprite, const std::string& headerText, const std::string& descText);
    void SetData(const std::string& iconSprite, const std::string& headerText, const std::string& descText,
                 float progress);

    static void Reflect(Fields<UIAchievementPanel>& f);

protected:
    void Awake() override;
};
