#include "services/language/UILanguageHandler.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Image.h"
#include "services/language/DrommSystem.h"
#include "services/language/LangSource.h"
#include "services/settings/SettingsPackage.h"

void UILanguageHandler::Reflect(Fields<UILanguageHandler>& f) {
    f("textFrame", &UILanguageHandler::textFrame);
    f("translates", &UILanguageHandler::translates);
    f("keys", &UILanguageHandler::keys);
    f("translated", &UILanguageHandler::translated);
    f("endText", &UILanguageHandler::endText);
    f("rusText", &UILanguageHandler::rusText);
    f("isContainer", &UILanguageHandler::isContainer);
    f.Method("RefreshText", &UILanguageHandler::RefreshText);
    f.Method("LateRefresh", &UILanguageHandler::LateRefresh);
}
REGISTER_COMPONENT(UILanguageHandler);

bool UILanguageHandler::FindLabel() {
    if (!textFrame) textFrame = GetComponent<Text>();
    if (textFrame) return true;
    if (!worldLabel_) worldLabel_ = GetComponent<TextRenderer>();
    if (worldLabel_) return true;
    Destroy(this);
    return false;
}

void UILanguageHandler::Write(const std::string& text) {
    if (textFrame)
        textFrame->text = text;
    else if (worldLabel_)
        worldLabel_->text = text;
}

void UILanguageHandler::Start() {
    if (isContainer) return;
    if (!FindLabel()) return;
    RefreshText();
    // Labels built in the same frame may have been laid out after the first pass.
    Invoke("LateRefresh", 0.01f);
}

void UILanguageHandler::OnEnable() { RefreshText(); }

void UILanguageHandler::LateRefresh() { RefreshText(); }

void UILanguageHandler::RefreshText() {
    if (isContainer) return;
    if (!FindLabel()) return;
    if (translates.empty()) {
        // A label without translations is dead data; it still gets this last pass.
        Destroy(this);
    } else {
        Write(translates[0]);
    }
    // Switching the backing image off and on makes the layout around the new text rebuild.
    if (Transform* parent = transform()->parent())
        if (auto* image = parent->gameObject()->GetComponent<Image>()) {
            image->SetEnabled(false);
            image->SetEnabled(true);
        }

    const std::string code = SettingsPackage::Load().StrLang;
    if (code.empty() || code == "ru")
        Log::Info(rusText);
    else if (code == "en")
        Log::Info((textFrame ? textFrame->text : worldLabel_->text) + " " + endText);
    // A short array cannot serve its slot: English rather than a stale or missing text.
    Write(DrommSystem::ForCode(code, translates, rusText, endText));
}

std::string UILanguageHandler::getTranslate() const {
    std::string code = SettingsPackage::Load().StrLang;
    if (code == "ru") return rusText;
    if (code == "en") return endText;
    int slot = LangSource::SlotOf(code);
    if (slot < 0) return "";
    return size_t(slot) < translates.size() ? translates[size_t(slot)] : endText;
}
