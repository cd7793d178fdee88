#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "foundation/timing/time_tracker.h"
#include "store/shop/bundle_card_layout.h"

namespace nest {

class IAPHolidayOfferData;
struct IAPHolidayData;

/// The holiday bundle's card in the shop, counting down to the holiday's end. When the holiday ends
/// it gives the player one last chance at the bundle, once they are off the board.
class IAPHolidayOfferShop : public Component {
public:
    std::unique_ptr<TimeTracker> IAPTimeTracker;
    std::shared_ptr<IAPHolidayOfferData> Data;
    /// The card's widgets; the component sits on the card's shop holder.
    BundleCard Card;
    bool priceLocal = false;
    /// A last chance is in progress.
    bool ExpireOfferShowing = false;

    void Setup(const std::shared_ptr<IAPHolidayOfferData>& offer, const IAPHolidayData* holiday);
    void CheckTimer();
    void OnTimerExpired();
    /// Hides the card and drops the bundle's preference.
    void ResetPanel();
    void DeleteData();
    void KillTimer();
    void OnPurchaseClick();
    void OnGameFocus(bool focused);
    /// Seconds to the holiday's end; 0 without a countdown.
    double SecondsLeft() const;

    // The last chance: the expired bundle's pop-up once the player is off the board, then a message
    // when it closes unbought.
    static Routine<> ShowLastChancePopup(Handle<IAPHolidayOfferShop> self,
                                         std::shared_ptr<IAPHolidayOfferData> offer);
    void ShowLastChanceMessage(const std::shared_ptr<IAPHolidayOfferData>& offer);
    void OnLastChanceAccepted(const std::shared_ptr<IAPHolidayOfferData>& offer);
    void OnLastChanceDismiss(const std::shared_ptr<IAPHolidayOfferData>& offer);
    void OfferAcceptedClosedCallback(const std::shared_ptr<IAPHolidayOfferData>& offer);

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<std::unique_ptr<TimeTracker>> retired_;
};

}  // namespace nest
