#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/record.h"

namespace nest {

/// The piggy bank's own tables in its product file: the product ids of the bank, its bonus offer and
/// its last-chance offer, one per tier, and the level at which the bank opens.
struct PiggyBankProducts {
    std::vector<std::string> PurchaseIds;
    std::vector<std::string> BonusIds;
    std::vector<std::string> LastChanceIds;
    int ENABLE_LEVEL_NUM = 1;

    NEST_RECORD(PurchaseIds, BonusIds, LastChanceIds, ENABLE_LEVEL_NUM)

    /// Read once per run from `data/store/piggy_bank.json`.
    static const PiggyBankProducts& Get();
    /// Reads and checks the tables: one id per tier in each list, each naming a product of the same
    /// file that carries its list's flag. Throws `RecordError` naming the path, the field and the reason.
    static PiggyBankProducts Parse(std::string_view text, std::string_view path);
};

}  // namespace nest
