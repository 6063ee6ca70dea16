/*
 * Binds a bar's children to cells and switches them by count.
 */
#include "legacy/Cells.h"

#include "platform/core/GameObject.h"

namespace legacy {

void FillCells(std::vector<Ref<Transform>>& cells, const Transform& bar) {
    // The shorter side ends the loop, and surplus cells keep their value.
    for (int i = 0; i < int(cells.size()) && i < bar.childCount(); ++i) cells[size_t(i)] = bar.GetChild(i);
}

void ShowCells(const std::vector<Ref<Transform>>& cells, int count) {
    for (int i = 0; i < int(cells.size()); ++i)
        if (cells[size_t(i)]) cells[size_t(i)]->gameObject()->SetActive(i < count);
}

}  // namespace legacy
