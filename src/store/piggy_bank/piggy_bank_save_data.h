#pragma once

#include <optional>
#include <string>

#include "engine/data/record.h"
#include "foundation/persistence/persistent_data_store.h"
#include "store/piggy_bank/piggy_bank_tier.h"

namespace nest {

/// The piggy bank's cycle in the per-type store: what it holds, which milestones are collected, when
/// the cycle ends and its tier; and what its bonus and last-chance offers pay, so that one of them
/// delivered after a restart pays the amounts of its own cycle.
struct PiggyBankSaveData : Varnel::PersistentData<PiggyBankSaveData> {
    /// In steps of a quarter gem.
    float savedGems = 0;
    /// Whole numbers.
    float savedChests = 0;
    /// The minimum was reached and shown: the bank can be bought.
    bool canOpen = false;
    /// Bought this cycle.
    bool opened = false;
    /// The minimum-reached animation has played.
    bool hideMinGemsSign = false;
    /// The chests at 20 %, 40 % and 75 % of the bar have been collected.
    bool hideChestIcon1 = false;
    bool hideChestIcon2 = false;
    bool hideChestIcon3 = false;
    /// The end of the cycle, synchronised clock.
    std::string endTimeString;
    /// None until the first set-up chooses it.
    std::optional<PiggyBankTier> tier;
    /// The whole gems and chests of the last bank that was bought or that ended unbought.
    int prevSavedGems = 0;
    int prevSavedChests = 0;
    /// What the bonus offer of the last bought bank pays.
    int bonusGems = 0;

    NEST_RECORD(savedGems, savedChests, canOpen, opened, hideMinGemsSign, hideChestIcon1, hideChestIcon2,
                hideChestIcon3, endTimeString, tier, prevSavedGems, prevSavedChests, bonusGems)
};

}  // namespace nest
