/*
 * Achivon counts under Harder_Eyse_003 at difficulty 0 and Harder_Hard_003 at 1; other values,
 * such as -1, count nothing.
 */
#include "services/achievements/triggers/FearlessFighter3.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(FearlessFighter3);

void FearlessFighter3::Reflect(Fields<FearlessFighter3>& f) {
    f.Method("Achivon", &FearlessFighter3::Achivon);
}

void FearlessFighter3::Achivon() {
    int d = Difficulty();
    if (d == 0) Report("Harder", "Eyse_003");
    if (d == 1) Report("Harder", "Hard_003");
}
