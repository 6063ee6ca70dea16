/*
 * Achivon counts under Harder_Eyse_001 at difficulty 0 and Harder_Hard_001 at 1; other values,
 * such as -1, count nothing.
 */
#include "services/achievements/triggers/FearlessFighter1.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(FearlessFighter1);

void FearlessFighter1::Reflect(Fields<FearlessFighter1>& f) {
    f.Method("Achivon", &FearlessFighter1::Achivon);
}

void FearlessFighter1::Achivon() {
    int d = Difficulty();
    if (d == 0) Report("Harder", "Eyse_001");
    if (d == 1) Report("Harder", "Hard_001");
}
