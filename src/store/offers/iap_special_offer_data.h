#pragma once

#include <optional>
#include <string>
#include <string_view>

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

    /// The preference of an offer waiting behind one of higher priority, with its full lifetime ahead.
    static constexpr const char* kPending = "pending";

    /// Stamps the offer's end time as it enters a slot: a stored end stays, stored seconds left are
    /// counted from now, anything else gives the full lifetime ("pending") or none (unreadable).
    void SetupOffer();
    /// Deletes the offer's preference.
    void DeleteData();
    bool HasPreference() const;
    /// The preference's text; empty when there is none.
    std::string Preference() const;
    /// Marks the offer as waiting. Seconds left that it already keeps are not thrown away.
    void SetPending();
    /// Keeps the seconds it had left when an offer of higher priority pushed it out of its slot.
    void SetSecondsLeft(int seconds);
    /// The stored seconds left, when the preference holds a whole number.
    static std::optional<int> WholeSeconds(std::string_view text);

    NEST_RECORD(Id, ConsumeType, UseGiftController, Sprite, Price, Energy, InfiniteEnergy, Gems,
                EventCurrency, RemoveAds, GiveFastEnergy, piggyBank, piggyBankBonus, piggyBankLastChance,
                Rewards, Jackpot, SaleTag, Priority, Name, FakePrice, SecondsAvailableFor, OfferType,
                SaveName, HomeViewSprite)
};

}  // namespace nest
