/*
 * Forwards one method, exposed by name through Reflect, to the statistics screen call in
 * NextLevel.
 */
#include "world/Statisticon.h"

#include "platform/core/Reflect.h"
#include "world/NextLevel.h"

void Statisticon::OnStatistick() { NextLevel::ShowStatistics(); }

void Statisticon::Reflect(Fields<Statisticon>& f) { f.Method("OnStatistick", &Statisticon::OnStatistick); }
REGISTER_COMPONENT(Statisticon);
