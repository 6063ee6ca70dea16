/*
 * Supplies enemies with health bars: a static initializer installs GetHealthBar as
 * EnemyHealthBar::make, and each bar becomes a child of the registered factory. The result is null
 * without a factory or a template.
 */
#include "ui/UIEnemyData.h"

#include "platform/core/Reflect.h"

UIEnemyHealth* UIEnemyData::GetHealthBar() {
    if (!data || !data->preff) return nullptr;
    GameObject* bar = Instantiate(data->preff, data->transform());
    if (!bar) return nullptr;
    bar->transform()->SetLocalScale({1, 1, 1});
    return bar->GetComponent<UIEnemyHealth>();
}

void UIEnemyData::Reflect(Fields<UIEnemyData>& f) { f("preff", &UIEnemyData::preff); }
REGISTER_COMPONENT(UIEnemyData);

namespace {
[[maybe_unused]] const bool barsInstalled = [] {
    EnemyHealthBar::make = []() -> EnemyHealthBar* { return UIEnemyData::GetHealthBar(); };
    return true;
}();
}  // namespace
