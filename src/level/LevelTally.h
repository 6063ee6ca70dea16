#pragma once

// What the level counts, each as found against what there is to find; the statistics screen walks them
// in this order.
enum class Tally { coins = 0, enemies = 1, items = 2, secrets = 3 };
