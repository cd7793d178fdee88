/*
 * Shows one store offer at a time on the shop's card and sells it from there. Setup puts a
 * newcomer in place of the current offer without comparing priorities, stamps its end, starts the
 * clock and fills the widgets; Update then refreshes price and time. A sale, here or through the
 * pop-up, and an expiry both end in ResetPanel, which hides the card. Dismissed interstitials are
 * watched too, to bring out the limited deal.
 */
#include "store/offers/iap_special_offer_shop.h"

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_case.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/scenes/scene_controller.h"
#include "online/ads/ad_mgr.h"
#include "store/offers/iap_special_offer.h"
#include "store/purchasing/purchase_manager.h"
#include "store/shop/ui_view_shop.h"

namespace nest {

namespace {
/// The limited deal follows this interstitial of the player's life.
constexpr int kLimitedDealInterstitial = 2;
}  // namespace

void IAPSpecialOfferShop::SetShown(bool shown) {
    if (Holder) Holder->GetObject().SetActive(shown);
}

void IAPSpecialOfferShop::SubscribeLimitedOffer() {
    // Removing first keeps a single listener when this is called more than once.
    AdMgr::OnInterDismissed().RemoveOwner(*this);
    AdMgr::OnInterDismissed().Add(*this, [this] { CheckLimitedOffer(); });
    if (!Data) SetShown(false);
}

void IAPSpecialOfferShop::Setup(const Offer& offer) {
    if (!offer) return;
    offer->Expired = false;
    SetShown(true);
    if (SceneController* scenes = SceneController::Registered()) {
        scenes->OnGameFocus.RemoveOwner(*this);
        scenes->OnGameFocus.Add(*this, [this](bool focused) { OnGameFocus(focused); });
    }
    Data = offer;
    offer->SetupOffer();
    // Works from Data and the end time just written, so both lines above must come first; an offer
    // past its end is dropped inside this call.
    CheckTimer();
    if (!Data) return;  // it had already run out
    if (Card.buy.label) Card.buy.label->text = fmt::format("${}", offer->Price);
    // Makes Update replace the dollar price with the localized one, once for this offer, when the
    // purchase manager is initialized.
    priceLocal = false;
    if (Card.card.title) Card.card.title->text = Strings::Get(ToUpper(offer->Name));
    if (Card.icon) ShowPicture(*Card.icon, offer->Sprite, Card.icon->Rect().Size().x);
    if (Card.saleTag) ShowSaleTag(*Card.saleTag, offer->SaleTag);
    // Every widget is hidden first, the gems too: a bundle without gems must not show the last one's.
    for (const auto& item : Card.items)
        if (item) item->GetObject().SetActive(false);
    if (Card.energyInfo) Card.energyInfo->GetObject().SetActive(false);
    if (Card.gemInfo) Card.gemInfo->GetObject().SetActive(false);
    if (Card.eventCurrency) Card.eventCurrency->GetObject().SetActive(false);
    if (Card.removeAdsMark) Card.removeAdsMark->SetActive(false);
    if (Card.soldOut) Card.soldOut->SetActive(false);
    if (Card.gemInfo) Card.gemInfo->Setup(offer->Gems);
    if (Card.energyInfo) Card.energyInfo->Setup(offer->Energy, offer->InfiniteEnergy);
    // The card fills at most two reward widgets; further rewards are not shown on it.
    for (std::size_t i = 0; i < 2 && i < offer->Rewards.size(); ++i)
        if (Card.items[i])
            Card.items[i]->Setup(offer->Rewards[i].RewardType, offer->Rewards[i].RewardLevel,
                                 offer->Rewards[i].Count);
    if (Card.removeAdsMark) Card.removeAdsMark->SetActive(offer->RemoveAds);
    if (Card.buy.button) {
        Card.buy.button->OnClick.Clear();
        Card.buy.button->OnClick.Add(*this, [this] { OnPurchaseClick(); });
    }
}

void IAPSpecialOfferShop::CheckTimer() {
    if (!Data) return;
    if (!TimeTracker) {
        TimeTracker = std::make_unique<nest::TimeTracker>();
        TimeTracker->OnTimeExpired.AddWatched(TimeTracker->GetWatch(), [this](int) { OnTimerExpired(); });
    }
    TimeTracker->CheckTimePassed(Data->Preference(), static_cast<float>(Data->SecondsAvailableFor));
}

// Leaves TimeTracker null, as DeleteData requires, and keeps the object until the next Update
// because the call may come from its own expiry event.
void IAPSpecialOfferShop::KillTimer() {
    if (!TimeTracker) return;
    TimeTracker->KillTimer();
    retired_.push_back(std::move(TimeTracker));
}

std::optional<double> IAPSpecialOfferShop::SecondsLeft() const {
    if (!TimeTracker || !TimeTracker->IsCounting()) return std::nullopt;
    return TimeTracker->SecondsToNext();
}

void IAPSpecialOfferShop::Update() {
    retired_.clear();
    if (!Data || !TimeTracker) return;
    if (PurchaseManager::Instance().IsInitialized() && !priceLocal) {
        if (Card.buy.label) Card.buy.label->text = PurchaseManager::Instance().GetLocalizedPrice(*Data);
        priceLocal = true;
    }
    if (Card.timer.text)
        if (const std::optional<double> left = SecondsLeft())
            Card.timer.text->text =
                Strings::Get("ENDS_IN") + " " + UIController::FormatTime(static_cast<float>(*left) + 1);
}

void IAPSpecialOfferShop::OnPurchaseClick() {
    if (!Data) return;
    PurchaseManager& purchases = PurchaseManager::Instance();
    // Keeps one listener however often the player taps, so a success resets the panel once.
    purchases.OnPurchaseSuccess.RemoveOwner(*this);
    purchases.OnPurchaseSuccess.Add(*this, [this] { ResetPanel(); });
    purchases.BuyProduct(Data);
}

void IAPSpecialOfferShop::ResetPanel() {
    PurchaseManager::Instance().OnPurchaseSuccess.RemoveOwner(*this);
    // Must precede DeleteData, which returns without doing anything while TimeTracker is set.
    KillTimer();
    DeleteData();
    SetShown(false);
}

void IAPSpecialOfferShop::DeleteData() {
    if (!Data || TimeTracker) return;
    Data->DeleteData();
    Data = nullptr;
}

void IAPSpecialOfferShop::OnTimerExpired() {
    // Store offers get no last chance; the preference stays, so at each start the offer is set up
    // again and leaves at once.
    Data = nullptr;
    // Data is already null, so DeleteData inside this call returns early and leaves the preference
    // untouched.
    ResetPanel();
}

void IAPSpecialOfferShop::OnGameFocus(bool focused) {
    if (focused && TimeTracker && TimeTracker->IsCounting()) CheckTimer();
}

void IAPSpecialOfferShop::CheckLimitedOffer() {
    // The count has to be exactly 2; at 1 or 3 nothing happens. Removed ads, an open shop screen
    // or an empty deal list also stop it, and the listener then stays.
    if (PersistentData::CumulativeCount().IntersWatched != kLimitedDealInterstitial ||
        PersistentData::Data().RemoveAds || UIViewShop::IsOpen() || DealsData.empty())
        return;
    IAPSpecialOffer* offers = IAPSpecialOffer::Registered();
    if (!offers) return;
    // From here the deal is given once per subscription. The slot is filled before the pop-up
    // opens, so the timer line can find a running clock.
    AdMgr::OnInterDismissed().RemoveOwner(*this);
    offers->AddOffer(DealsData[0]);
    offers->Show(DealsData[0], IAPSpecialOffer::OpenType::pop_up, "Board");
}

}  // namespace nest
