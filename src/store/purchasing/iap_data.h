#pragma once

#include <string>
#include <vector>

#include "engine/data/record.h"
#include "foundation/records/merge_type.h"

namespace nest {

/// How the store treats a product once bought.
enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

/// One kind of piece that a bundle grants.
struct IAPReward {
    MergeType RewardType = MergeType::None;
    /// 0-based.
    int RewardLevel = 0;
    int Count = 1;

    NEST_RECORD(RewardType, RewardLevel, Count)
};

/// One product of the store, or a bundle sold as one: design data read from `data/store/`, shared
/// read-only by every card, deal and offer that sells it (only `Jackpot` changes, in memory).
class IAPData {
public:
    virtual ~IAPData() = default;

    /// "cc.varnel.nestgrove." and the product's name.
    std::string Id;
    ProductType ConsumeType = ProductType::Consumable;
    /// Grants through the gift pop-up's queue instead of straight into the wallets.
    bool UseGiftController = false;
    /// The picture on its card (a sprite name).
    std::string Sprite;
    /// List price in US dollars.
    double Price = 0;
    int Energy = 0;
    /// Minutes.
    int InfiniteEnergy = 0;
    int Gems = 0;
    int EventCurrency = 0;
    bool RemoveAds = false;
    bool GiveFastEnergy = false;
    bool piggyBank = false;
    bool piggyBankBonus = false;
    bool piggyBankLastChance = false;
    std::vector<IAPReward> Rewards;
    bool Jackpot = false;
    /// The sale badge's sprite; empty: none.
    std::string SaleTag;

    /// Grants the goods of one verified purchase and writes the main save.
    virtual void GivePurchase();

    NEST_RECORD(Id, ConsumeType, UseGiftController, Sprite, Price, Energy, InfiniteEnergy, Gems,
                EventCurrency, RemoveAds, GiveFastEnergy, piggyBank, piggyBankBonus, piggyBankLastChance,
                Rewards, Jackpot, SaleTag)
};

}  // namespace nest
