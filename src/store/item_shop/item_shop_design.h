#pragma once

#include <vector>

#include "engine/data/record.h"

namespace nest {

/// The item shop's design tables, read from `data/store/item_shop.json`.
struct ItemShopDesign {
    static constexpr const char* kPath = "store/item_shop.json";

    /// How many slots a deal has; the last two are boosters.
    int Slots = 6;
    /// `MergeType` values of the piece chains for the random slots, the earliest first.
    std::vector<int> MergeTypes;
    /// `MergeType` values of the boosters.
    std::vector<int> BoosterTypes;

    NEST_RECORD(Slots, MergeTypes, BoosterTypes)

    /// Reads and checks the file: at least three slots, both lists non-empty, every kind known to
    /// the piece catalogue. Throws `RecordError` naming the field.
    static ItemShopDesign Read();
};

}  // namespace nest
