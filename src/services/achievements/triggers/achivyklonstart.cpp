/*
 * Reports "TVE_001" with "Yklonenee" from Start, so it adds to the same count as achivstart1.
 */
#include "services/achievements/triggers/achivyklonstart.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(achivyklonstart);

void achivyklonstart::Reflect(Fields<achivyklonstart>&) {}

void achivyklonstart::Start() { Report("TVE_001", "Yklonenee"); }
