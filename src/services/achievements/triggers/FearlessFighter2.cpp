/*
 * Achivon counts under Harder_Eyse_002 at difficulty 0 and Harder_Hard_002 at 1; other values,
 * such as -1, count nothing.
 */
#include "services/achievements/triggers/FearlessFighter2.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(FearlessFighter2);

void FearlessFighter2::Reflect(Fields<FearlessFighter2>& f) {
    f.Method("Achivon", &FearlessFighter2::Achivon);
}

void FearlessFighter2::Achivon() {
    int d = Difficulty();
    if (d == 0) Report("Harder", "Eyse_002");
    if (d == 1) Report("Harder", "Hard_002");
}
