#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/timing/time_tracker.h"
#include "store/offers/iap_special_offer_data.h"
#include "store/shop/bundle_card_layout.h"

namespace nest {

class RectTransform;

/// The store offer's card at the top of the shop, with its time left; it also gives the one-time
/// limited deal after the second interstitial of the player's life.
class IAPSpecialOfferShop : public Component {
public:
    using Offer = std::shared_ptr<IAPSpecialOfferData>;

    std::unique_ptr<nest::TimeTracker> TimeTracker;
    Offer Data;
    /// Entry 0 is the limited deal.
    std::vector<Offer> DealsData;
    /// The card's widgets: buy button and price, the "ends in" line, the contents, the remove-ads mark.
    BundleCard Card;
    /// The shop's holder of the card, shown and hidden with it.
    Handle<RectTransform> Holder;
    /// The store's own price text has been written for the offer shown.
    bool priceLocal = false;

    void Setup(const Offer& offer);
    void ResetPanel();
    void DeleteData();
    void CheckTimer();
    void KillTimer();
    void OnTimerExpired();
    void OnPurchaseClick();
    /// At every dismissed interstitial: the limited deal comes after the second one, once.
    void CheckLimitedOffer();
    void SubscribeLimitedOffer();
    void OnGameFocus(bool focused);
    std::optional<double> SecondsLeft() const;

protected:
    void Update() override;

private:
    void SetShown(bool shown);

    std::vector<std::unique_ptr<nest::TimeTracker>> retired_;
};

}  // namespace nest
