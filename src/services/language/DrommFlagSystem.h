#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/language/Flag.h"

// The flag button: shows the flag of the current language code and opens the language menu.
class Animator;

class DrommFlagSystem : public Behaviour {
public:
    bool Test = false;  // shows the flags' test texts instead of their sprites
    Ref<GameObject> LanguageMenu;
    Ref<GameObject> flagObj;  // the animated flag button; carries the button's image
    Ref<Text> text;           // the test-mode label
    Ref<Image> flag;          // a second image showing the same flag
    std::vector<Flag> flags;
    std::string newSprite;
    std::string newText;

    void setVisualLang(const std::string& lang);
    void Open();
    void ChangeSprite();

    static void Reflect(Fields<DrommFlagSystem>& f);

    void Start() override;

private:
    Image* ButtonImage() const;
    Animator* FlagAnimator() const;
};
