#pragma once
#include <vector>

#include "platform/core/Transform.h"

namespace legacy {

// The bars' cells are their own first children, child i in cell i, as many as the bar holds.
void FillCells(std::vector<Ref<Transform>>& cells, const Transform& bar);
// Cell i shown exactly when i < count.
void ShowCells(const std::vector<Ref<Transform>>& cells, int count);

}  // namespace legacy
