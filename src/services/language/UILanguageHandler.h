#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/Text.h"

// A static interface label in Russian, English and the 13 translation slots; it follows the stored language.
// Without an interface label on its object it writes the object's world label (a sign in a level).
class UILanguageHandler : public Behaviour {
public:
    Ref<Text> textFrame;  // the label it writes; its own object's label when unset
    std::vector<std::string> translates = std::vector<std::string>(13);
    std::vector<std::string> keys;
    bool translated = false;
    std::string endText;
    std::string rusText;
    bool isContainer = false;  // only lends its texts to another component, never writes a label

    void RefreshText();
    std::string getTranslate() const;
    void LateRefresh();

    static void Reflect(Fields<UILanguageHandler>& f);

    void Start() override;
    void OnEnable() override;

private:
    bool FindLabel();
    void Write(const std::string& text);

    Ref<TextRenderer> worldLabel_;
};
