#pragma once

#include <string>
#include <vector>

#include "economy/gifts/gift_data.h"
#include "engine/data/record.h"
#include "foundation/records/merge_type.h"

namespace nest {

/// A grant of coins, gems or energy that has been earned and is not yet in its wallet.
struct OwedGrant {
    int Id = 0;
    MergeType Wallet = MergeType::Coins;
    int Amount = 0;
    std::string Source;
    std::string Detail;

    NEST_RECORD(Id, Wallet, Amount, Source, Detail)
};

/// A piece that has been earned and is not yet on the reward stack.
struct OwedPiece {
    int Id = 0;
    MergeType Type = MergeType::None;
    /// 0-based.
    int Level = 0;
    std::string Tag;
    std::string Source;

    NEST_RECORD(Id, Type, Level, Tag, Source)
};

/// A gift waiting in the gift panel, with the source its wallet grants report.
struct OwedGift {
    std::string Source;
    GiftData Gift;

    NEST_RECORD(Source, Gift)
};

/// What one save owes the player; saved beside the wallets and left out of the file when empty.
struct OwedRewardData {
    std::vector<OwedGrant> Grants;
    /// The gift panel's whole queue, first gift first.
    std::vector<OwedGift> Gifts;
    /// Pieces on their way to the reward stack, first given first.
    std::vector<OwedPiece> Pieces;

    bool empty() const { return Grants.empty() && Gifts.empty() && Pieces.empty(); }

    NEST_RECORD(NEST_OMIT_EMPTY(Grants), NEST_OMIT_EMPTY(Gifts), NEST_OMIT_EMPTY(Pieces))
};

}  // namespace nest
