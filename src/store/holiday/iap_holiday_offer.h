#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "online/analytics/analytics.h"
#include "store/offers/offer_popup_layout.h"

namespace nest {

class IAPHolidayOfferButton;
class IAPHolidayOfferShop;
class IAPHolidayOfferData;
struct IAPHolidayData;

/// The holiday bundle's logic on the holiday screen: picks the band's bundle, puts it on the home
/// button and the shop card, fills and shows the pop-up and runs its purchase.
class IAPHolidayOffer : public Component {
public:
    using OfferEvent = Event<std::shared_ptr<IAPHolidayOfferData>>;
    using OpenType = Analytics::OpenType;
    /// Seconds after the start check before the pop-up comes.
    static constexpr double kPopupDelay = 1.5;

    OfferEvent OnHolidayOfferPurchased;
    /// Raised with `CurrentPurchase` when the pop-up closes and when the home button is tapped.
    OfferEvent OnHolidayOfferDismissed;
    std::shared_ptr<IAPHolidayOfferData> CurrentPurchase;
    Handle<IAPHolidayOfferButton> HolidayButton;
    Handle<IAPHolidayOfferShop> ShopPanel;
    /// The catalogue ids of the band bundles, lowest tier first.
    std::vector<std::string> OfferIds;
    /// One bundle per band tier, lowest first; taken from the catalogue on first use, once every
    /// controller of the scene has woken.
    std::vector<std::shared_ptr<IAPHolidayOfferData>> Offers;
    OfferPopup Popup;

    /// The bundle of the player's band (bands 4 and 5 share the last); `index` counts only outside
    /// bands 1 to 5. Every other bundle's preference is dropped, so only the band's bundle runs.
    std::shared_ptr<IAPHolidayOfferData> GetOffer(int index);
    void CheckOfferSave(int index);
    /// Puts every bundle that has a preference on the button and the card.
    void CheckHolidayOffers(const std::vector<std::shared_ptr<IAPHolidayOfferData>>& offers,
                            const IAPHolidayData* holiday);
    void AddOffer(const std::shared_ptr<IAPHolidayOfferData>& offer, const IAPHolidayData* holiday);
    /// With no bundle running, gives the band's bundle by pop-up after `kPopupDelay`.
    void GivePopupOffers();
    void Show(const std::shared_ptr<IAPHolidayOfferData>& offer, const IAPHolidayData* holiday, OpenType type,
              const std::string& prior);
    void GiveOffer(const std::shared_ptr<IAPHolidayOfferData>& offer, const IAPHolidayData* holiday,
                   OpenType type, const std::string& prior, bool show);
    void OnPurchaseClick();
    void OnPurchaseSuccess();
    /// The home button was tapped.
    void OnOpen();
    /// The holiday screen closed.
    void OnClose();

    /// Whether any bundle of the table has a preference.
    bool AnyRunning();

protected:
    void Start() override;
    void Update() override;

private:
    void ResolveOffers();
    static Routine<> PopupLater(Handle<IAPHolidayOffer> self);
};

}  // namespace nest
