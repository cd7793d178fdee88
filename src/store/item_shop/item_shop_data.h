#pragma once

#include "foundation/records/merge_type.h"

namespace nest {

/// One piece dealt into the item shop.
struct ItemShopData {
    MergeType Type = MergeType::None;
    /// 0-based.
    int Level = 0;

    bool operator==(const ItemShopData&) const = default;
};

}  // namespace nest
