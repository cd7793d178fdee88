#pragma once

#include <string>

#include "store/purchasing/iap_data.h"

namespace nest {

/// The slot in which a special offer is shown.
enum class OfferType { Milestone = 0, Flash = 1, Store = 2 };

/// A bundle sold for a limited time in one slot. Its state lives in the preference named by
/// `SaveName`: an end time, "pending" or the whole seconds it had left.
class IAPSpecialOfferData : public IAPData {
public:
    /// The larger number holds the slot.
    int Priority = 0;
    /// Its upper-case form is the title's text key.
    std::string Name;
    /// The "was" price in US dollars.
    double FakePrice = 0;
    int SecondsAvailableFor = 0;
    nest::OfferType OfferType = nest::OfferType::Milestone;
    std::string SaveName;
    std::string HomeViewSprite;
    /// Set while its last chance runs; never saved.
    bool Expired = false;

    /// Stamps the offer's end time as it enters a slot.
    void SetupOffer();
    /// Deletes the offer's preference.
    void DeleteData();

    NEST_RECORD(Id, ConsumeType, UseGiftController, Sprite, Price, Energy, InfiniteEnergy, Gems,
                EventCurrency, RemoveAds, GiveFastEnergy, piggyBank, piggyBankBonus, piggyBankLastChance,
                Rewards, Jackpot, SaleTag, Priority, Name, FakePrice, SecondsAvailableFor, OfferType,
                SaveName, HomeViewSprite)
};

}  // namespace nest
