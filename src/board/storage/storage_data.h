#pragma once

#include <string_view>
#include <vector>

#include "economy/wallets/cost.h"
#include "engine/data/record.h"

namespace nest {

/// The prices of storage slots (design data, data/board/storage.json).
struct StorageData {
    static constexpr const char* kPath = "board/storage.json";
    static constexpr int kSlots = 16;

    /// Entry n is the price of the slot bought while n are owned; exactly one per slot.
    std::vector<Cost> SlotCost;

    NEST_RECORD(SlotCost)

    /// The game's table, read and checked on first use; a bad file throws `RecordError` naming its
    /// path, the field and the reason.
    static const StorageData& Get();
    static StorageData Parse(std::string_view text, std::string_view path);
};

}  // namespace nest
