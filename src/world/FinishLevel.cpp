/*
 * Passes a call made through the reflected name `Onstatisctic` straight to
 * `NextLevel::ShowStatistics`.
 */
#include "world/FinishLevel.h"

#include "platform/core/Reflect.h"
#include "world/NextLevel.h"

void FinishLevel::Onstatisctic() { NextLevel::ShowStatistics(); }

void FinishLevel::Reflect(Fields<FinishLevel>& f) { f.Method("Onstatisctic", &FinishLevel::Onstatisctic); }
REGISTER_COMPONENT(FinishLevel);
