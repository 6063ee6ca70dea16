/*
 * Reports under "Harder" at Start: difficulty 0 sends "Eyse_001", 1 sends "Hard_001", other values
 * send nothing.
 */
#include "services/achievements/triggers/achivscripts.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(achivscripts);

void achivscripts::Reflect(Fields<achivscripts>&) {}

void achivscripts::Start() {
    int d = Difficulty();
    if (d == 0) Report("Harder", "Eyse_001");
    if (d == 1) Report("Harder", "Hard_001");
}
