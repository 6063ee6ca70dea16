#pragma once
#include "ui/UIValueBar.h"

// The hero's health on the in-level display.
class UIHealthBar : public UIValueBar<UIHealthBar> {};
