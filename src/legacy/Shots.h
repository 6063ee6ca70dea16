#pragma once
#include "legacy/Bullet.h"

namespace legacy {

// A new legacy shot of `shot` at `at`, fired by `shooter` along the shot's own right axis (or against it).
Bullet* FireShot(const Template& shot, Vector3 at, GameObject* shooter, bool alongRight);

}  // namespace legacy
