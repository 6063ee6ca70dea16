#pragma once
#include "ui/UIValueBar.h"

// The hero's energy on the in-level display.
class UIEnergyBar : public UIValueBar<UIEnergyBar> {};
