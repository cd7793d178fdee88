#pragma once

#include <string>

#include "store/offers/iap_special_offer_data.h"

namespace nest {

/// A holiday's bundle for one spending band. Its preference holds the id of the holiday in which
/// it was given.
class IAPHolidayOfferData : public IAPData {
public:
    int Priority = 0;
    std::string Name;
    nest::OfferType OfferType = nest::OfferType::Store;
    bool isHoliday = true;
    std::string SaveName;
    /// Set while its last chance runs; never saved.
    bool Expired = false;

    /// Stores the active holiday's id under `SaveName`.
    void SetupOffer();
    void DeleteData();

    NEST_RECORD(Id, ConsumeType, UseGiftController, Sprite, Price, Energy, InfiniteEnergy, Gems,
                EventCurrency, RemoveAds, GiveFastEnergy, piggyBank, piggyBankBonus, piggyBankLastChance,
                Rewards, Jackpot, SaleTag, Priority, Name, OfferType, isHoliday, SaveName)
};

}  // namespace nest
