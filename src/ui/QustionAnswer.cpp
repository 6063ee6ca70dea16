/*
 * Registers the fields of one answer by name, so renaming a string affects saved data.
 */
#include "ui/QustionAnswer.h"

#include "platform/core/Reflect.h"

void QustionAnswer::Reflect(Fields<QustionAnswer>& f) {
    f("text_eng", &QustionAnswer::text_eng);
    f("text_rus", &QustionAnswer::text_rus);
    f("text", &QustionAnswer::text);
    f("rightAnswer", &QustionAnswer::rightAnswer);
}
