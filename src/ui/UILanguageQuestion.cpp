/*
 * Hands the answered language id to UILanguageManager and then hides the question panel; the panel
 * reference may be empty, and the language is still set.
 */
#include "ui/UILanguageQuestion.h"

#include "platform/core/Reflect.h"
#include "services/language/UILanguageManager.h"

void UILanguageQuestion::Reflect(Fields<UILanguageQuestion>& f) {
    f("questionDeck", &UILanguageQuestion::questionDeck);
    f.Method("ReturnAnswer", &UILanguageQuestion::ReturnAnswer);
}
REGISTER_COMPONENT(UILanguageQuestion);

void UILanguageQuestion::ReturnAnswer(int ID) {
    UILanguageManager::SetGameLang(ID);
    if (questionDeck) questionDeck->SetActive(false);
}
