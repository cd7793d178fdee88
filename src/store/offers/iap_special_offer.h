#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "foundation/framework/singleton.h"
#include "online/analytics/analytics.h"
#include "store/offers/iap_special_offer_data.h"
#include "store/offers/offer_popup_layout.h"

namespace nest {

class IAPSpecialOfferButton;
class IAPSpecialOfferShop;

/// The special offers' logic behind the offer pop-up: holds the design table of offers, routes each
/// offer to its slot (the home's milestone and flash buttons, the shop's store card), fills the pop-up
/// and runs its purchase, and picks the offers of its own moments: an age-up's milestone offer, the
/// starter pack's follow-up and the value pack.
class IAPSpecialOffer : public Singleton<IAPSpecialOffer> {
public:
    using Offer = std::shared_ptr<IAPSpecialOfferData>;
    using OpenType = Analytics::OpenType;

    // The offers of the table that the game names by index.
    static constexpr int kStarterPack = 0;
    static constexpr int kFollowUpAdsRemoved = 1;
    static constexpr int kValuePack = 2;
    static constexpr int kFollowUpWithAds = 13;
    static constexpr const char* kStarterSaveName = "iap_starterpack";
    /// After the gift pop-up of the starter pack has closed.
    static constexpr float kFollowUpDelay = 0.5f;

    /// An offer bought from the pop-up has been granted.
    Event<const Offer&> OnSpecialOfferPurchased;
    /// The pop-up closed, or a home offer button was tapped, with the offer that was on the pop-up.
    Event<const Offer&> OnOfferDismissed;
    Offer CurrentPurchase;
    Handle<IAPSpecialOfferButton> MilestoneButton;
    Handle<IAPSpecialOfferButton> FlashButton;
    /// May be unset; store offers are then ignored.
    Handle<IAPSpecialOfferShop> ShopPanel;
    std::vector<Offer> Offers;
    /// The pop-up's widgets: buy button, price, picture, sale badge, title, "was" price, time left,
    /// contents and the faster-energy marker.
    OfferPopup Popup;

    /// `Offers[index]`; null outside the table.
    Offer GetOffer(int index);
    /// Puts the offer into its slot.
    void AddOffer(const Offer& offer);
    void GiveOffer(const Offer& offer, OpenType type, const std::string& prior, bool show);
    /// Re-arms every given offer that has a preference, in order.
    void CheckSpecialOffers(const std::vector<Offer>& offers);
    void CheckSpecialOffers(const Offer& offer);
    /// Fills and opens the pop-up.
    void Show(const Offer& offer, OpenType type, const std::string& prior);
    /// The offer for the age-up just completed, chosen by the spending band and its toggle; may write
    /// the main save. Null when the age gives none.
    Offer GetMilestoneOffer();
    /// Gives the value pack, without the pop-up, once its time has come for a player who never spent.
    void CheckValuePackSale();
    void OnPurchaseClick();
    void OnPurchaseSuccess();
    /// Run by a home offer button as it is tapped, before it shows its offer.
    void OnOpen();
    /// Run by the special-offer screen as it closes.
    void OnClose();

protected:
    void Start() override;
    void Update() override;

private:
    /// Reads the design table the first time it is needed.
    void LoadTable();
    static Routine<> DelayShowNewOffers(Handle<IAPSpecialOffer> self, Offer bought);
    /// The running tracker's seconds left of the slot that shows `offer`'s type; none without one.
    std::optional<double> SlotSecondsLeft(const IAPSpecialOfferData& offer) const;
};

}  // namespace nest
