#pragma once

#include "engine/data/record.h"

namespace nest {

/// One size of the piggy bank: what breaking it costs and how many gems it needs and holds.
struct PiggyBankTier {
    static constexpr int kFirstTier = 1;
    static constexpr int kLastTier = 4;

    int tierNum = 0;
    /// List price in US dollars.
    float price = 0;
    int minGems = 0;
    int maxGems = 0;

    PiggyBankTier() = default;
    /// The tier of that number; outside 1..4 every field stays 0.
    explicit PiggyBankTier(int number);

    /// The tier a player starts at, from the list price of all their purchases so far.
    static int NumberForSpending(double spendingValue);
    /// The tier after this one is bought; the last tier stays.
    PiggyBankTier Next() const;

    NEST_RECORD(tierNum, price, minGems, maxGems)
};

}  // namespace nest
