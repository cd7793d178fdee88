/*
 * Holds the fixed table of bank sizes and picks a tier by number, by past spending or by stepping
 * up from another tier. Tier numbers start at 1, while the table's rows start at 0.
 */
#include "store/piggy_bank/piggy_bank_tier.h"

#include <algorithm>
#include <array>

namespace nest {

namespace {

struct TierRow {
    float price;
    int minGems;
    int maxGems;
};

constexpr std::array<TierRow, PiggyBankTier::kLastTier> kTiers{{
    {1.99f, 110, 200},
    {4.99f, 300, 550},
    {9.99f, 600, 1100},
    {19.99f, 1500, 2800},
}};

/// The lowest spending that starts a player at tiers 2, 3 and 4.
constexpr std::array<double, 3> kSpendingFloors{1, 5, 10};

}  // namespace

PiggyBankTier::PiggyBankTier(int number) {
    // Leaving early keeps the zero defaults, so a `maxGems` of 0 marks an invalid tier.
    if (number < kFirstTier || number > kLastTier) return;
    const TierRow& row = kTiers[static_cast<std::size_t>(number - 1)];
    tierNum = number;
    price = row.price;
    minGems = row.minGems;
    maxGems = row.maxGems;
}

// Each floor reached adds one tier: 0.99 gives 1, exactly 5 passes two floors and gives 3, and 10
// or more gives 4.
int PiggyBankTier::NumberForSpending(double spendingValue) {
    int number = kFirstTier;
    for (double floor : kSpendingFloors)
        if (spendingValue >= floor) ++number;
    return number;
}

// A default tier, number 0, steps to tier 1.
PiggyBankTier PiggyBankTier::Next() const {
    return PiggyBankTier(std::min(tierNum + 1, kLastTier));
}

}  // namespace nest
