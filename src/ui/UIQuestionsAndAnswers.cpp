/*
 * Registers the component with no fields or methods to reflect.
 */
#include "ui/UIQuestionsAndAnswers.h"

#include "platform/core/Reflect.h"

void UIQuestionsAndAnswers::Reflect(Fields<UIQuestionsAndAnswers>& /*f*/) {}
REGISTER_COMPONENT(UIQuestionsAndAnswers);
