/*
 * Reports "TVE_001" with "Yklonenee" from Start, the same pair achivyklonstart sends.
 */
#include "services/achievements/triggers/achivstart1.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(achivstart1);

void achivstart1::Reflect(Fields<achivstart1>&) {}

void achivstart1::Start() { Report("TVE_001", "Yklonenee"); }
