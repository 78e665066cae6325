#pragma once

#include "windows/shop_list/booster_shop_item.h"

namespace mollarks {

// The row of a permanent multiplier.
class multiplier_shop_item : public booster_shop_item {
public:
    using booster_shop_item::booster_shop_item;

    void fill(int multiplier, int price);
};

} // namespace mollarks
