#pragma once

#include <string>

#include "engine/data/record.h"
#include "foundation/records/merge_type.h"

namespace nest {

/// One gift of a purchase or a reward: a wallet amount (coins, gems, energy) or a number of pieces.
struct GiftData {
    MergeType giftType = MergeType::None;
    /// 0-based level of a piece gift.
    int giftLevel = 0;
    /// Amount of a wallet gift; pieces of a piece gift (below 2 counts as 1).
    int giftCount = 1;
    std::string giftTag = "untagged";

    GiftData() = default;
    GiftData(MergeType type, int level, int count, std::string tag)
        : giftType(type), giftLevel(level), giftCount(count), giftTag(std::move(tag)) {}

    /// Coins, gems and energy fly to the top bar; anything else goes onto the reward stack.
    bool IsWallet() const {
        return giftType == MergeType::Coins || giftType == MergeType::Gems || giftType == MergeType::Energy;
    }

    NEST_RECORD(giftType, giftLevel, giftCount, giftTag)
};

}  // namespace nest
