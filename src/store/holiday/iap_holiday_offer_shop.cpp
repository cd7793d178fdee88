/*
 * Sells the holiday bundle from a shop card and runs its last chance once the holiday is over.
 * Setup fills the card, stores the preference and starts the countdown. When that ends, the card
 * is cleared, and a routine on the scene controller waits until the player is off the board, then
 * opens the pop-up. Its dismissal brings a message: refusing ends the offer, accepting opens the
 * pop-up once more, and closing that ends it too. `ExpireOfferShowing` keeps a second last chance
 * from starting meanwhile, and the bundle's `Expired` flag switches the pop-up's timer to its
 * last-chance text.
 */
#include "store/holiday/iap_holiday_offer_shop.h"

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/data/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/ui_view_message.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/kit/card.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/scene_controller.h"
#include "online/clock/network_time.h"
#include "store/holiday/holiday_iap_controller.h"
#include "store/holiday/iap_holiday_offer.h"
#include "store/holiday/iap_holiday_offer_data.h"
#include "store/holiday/ui_view_holiday_iap.h"
#include "store/offers/last_chance_message.h"
#include "store/purchasing/purchase_manager.h"

namespace nest {

namespace {

// Looked up at each use, since the screen may be missing; callers must test for null.
IAPHolidayOffer* HolidayOffer() {
    UIViewHolidayIAP* view = UIView<UIViewHolidayIAP>::Instance();
    return view ? view->HolidayOffer.Get() : nullptr;
}

}  // namespace

void IAPHolidayOfferShop::Start() {
    if (SceneController* scenes = SceneController::Registered())
        scenes->OnGameFocus.Add(*this, [this](bool focused) { OnGameFocus(focused); });
}

void IAPHolidayOfferShop::Setup(const std::shared_ptr<IAPHolidayOfferData>& offer,
                                const IAPHolidayData* holiday) {
    if (!offer) return;
    // Ends the last-chance state of a bundle that is put on sale again.
    offer->Expired = false;
    GetObject().SetActive(true);
    Data = offer;
    offer->SetupOffer();
    CheckTimer();
    if (Card.buy.label) Card.buy.label->text = PurchaseManager::Instance().GetLocalizedPrice(*offer);
    // The store may not be ready yet, so `Update` asks for the price once more when it is
    // initialized.
    priceLocal = false;
    if (holiday) {
        if (Card.icon) ShowPicture(*Card.icon, holiday->sprite, Card.icon->Rect().Size().x);
        if (Card.card.header) Card.card.header->color = holiday->BannerTint();
        if (Card.card.title) Card.card.title->text = Strings::Get(holiday->bannerText);
        if (Card.card.shape) Card.card.shape->color = holiday->WindowTint();
    }
    if (Card.saleTag) ShowSaleTag(*Card.saleTag, offer->SaleTag);
    // Every amount widget hides first, so that a bundle without one of them shows none.
    for (auto& item : Card.items)
        if (item) item->GetObject().SetActive(false);
    for (Component* widget :
         {static_cast<Component*>(Card.energyInfo.Get()), static_cast<Component*>(Card.gemInfo.Get()),
          static_cast<Component*>(Card.eventCurrency.Get())})
        if (widget) widget->GetObject().SetActive(false);
    if (Card.gemInfo) Card.gemInfo->Setup(offer->Gems);
    if (Card.energyInfo) Card.energyInfo->Setup(offer->Energy, offer->InfiniteEnergy);
    // Bounded by both lists: three rewards fill three slots, and rewards beyond the slots are left
    // out.
    for (std::size_t i = 0; i < Card.items.size() && i < offer->Rewards.size(); ++i)
        if (Card.items[i])
            Card.items[i]->Setup(offer->Rewards[i].RewardType, offer->Rewards[i].RewardLevel,
                                 offer->Rewards[i].Count);
    if (Card.buy.button) {
        // Setup can run many times for one card, at start and at each tap on the home button, so
        // the old handler is removed before the new one is added.
        Card.buy.button->OnClick.Clear();
        Card.buy.button->OnClick.Add(*this, [this] { OnPurchaseClick(); });
    }
}

void IAPHolidayOfferShop::CheckTimer() {
    if (!IAPTimeTracker) {
        IAPTimeTracker = std::make_unique<TimeTracker>();
        IAPTimeTracker->OnTimeExpired.AddWatched(IAPTimeTracker->GetWatch(),
                                                 [this](int) { OnTimerExpired(); });
    }
    // The end comes from the controller, the same value the home button counts to, so both run out
    // together.
    const DateTime end = HolidayIAPController::Instance().holidayEnd;
    IAPTimeTracker->CheckTimePassed(end.ToString(),
                                    static_cast<float>(SecondsBetween(NetworkTime::Now(), end)));
}

double IAPHolidayOfferShop::SecondsLeft() const {
    // Also 0 for a tracker that has stopped counting; the pop-up takes 0 as a sign to leave its
    // text alone.
    return IAPTimeTracker && IAPTimeTracker->IsCounting() ? IAPTimeTracker->SecondsToNext() : 0;
}

void IAPHolidayOfferShop::Update() {
    // Trackers retired earlier are destroyed here, outside their own events.
    retired_.clear();
    if (!Data || !IAPTimeTracker) return;
    PurchaseManager& purchases = PurchaseManager::Instance();
    // Runs once per setup, as the flag then stays set until the next `Setup`.
    if (purchases.IsInitialized() && !priceLocal) {
        if (Card.buy.label) Card.buy.label->text = purchases.GetLocalizedPrice(*Data);
        priceLocal = true;
    }
    if (Card.timer.text)
        Card.timer.text->text =
            Strings::Get("ENDS_IN") + " " + UIController::FormatTime(static_cast<float>(SecondsLeft() + 1));
}

void IAPHolidayOfferShop::OnPurchaseClick() {
    if (!Data) return;
    PurchaseManager& purchases = PurchaseManager::Instance();
    purchases.OnPurchaseSuccess.Add(*this, [this] { ResetPanel(); });
    purchases.BuyProduct(Data);
}

void IAPHolidayOfferShop::OnTimerExpired() {
    // The routine runs on the scene controller and not on this card, whose object is switched off
    // just below. It gets its own reference to the bundle, so clearing `Data` does not affect it.
    if (!ExpireOfferShowing)
        if (SceneController* scenes = SceneController::Registered())
            scenes->StartRoutine(ShowLastChancePopup(Handle<IAPHolidayOfferShop>(this), Data));
    // Cleared before the reset, so that `ResetPanel` finds no bundle and leaves the preference for
    // the last chance to settle.
    Data = nullptr;
    ResetPanel();
}

void IAPHolidayOfferShop::KillTimer() {
    if (!IAPTimeTracker) return;
    IAPTimeTracker->KillTimer();
    // Kept instead of destroyed, because expiry calls this while the tracker is still raising its
    // event.
    retired_.push_back(std::move(IAPTimeTracker));
}

void IAPHolidayOfferShop::ResetPanel() {
    // The tracker must go before `DeleteData`, which refuses to drop a bundle whose countdown
    // exists.
    KillTimer();
    DeleteData();
    GetObject().SetActive(false);
}

void IAPHolidayOfferShop::DeleteData() {
    if (!Data || IAPTimeTracker) return;
    Data->DeleteData();
    Data = nullptr;
}

void IAPHolidayOfferShop::OnGameFocus(bool focused) {
    // A tracker that no longer counts is left alone, so regaining focus cannot start a finished
    // countdown again.
    if (focused && IAPTimeTracker && IAPTimeTracker->IsCounting()) CheckTimer();
}

Routine<> IAPHolidayOfferShop::ShowLastChancePopup(Handle<IAPHolidayOfferShop> self,
                                                   std::shared_ptr<IAPHolidayOfferData> offer) {
    // `Data` can be null at expiry, in which case there is no bundle to offer.
    if (!self || !offer) co_return;
    offer->Expired = true;
    self->ExpireOfferShowing = true;
    // Waits as long as the current scene is the board. Without a registered scene controller the
    // condition is false and the wait ends as well.
    auto onBoard = While([] {
        SceneController* scenes = SceneController::Registered();
        return scenes && scenes->CurrentGameScene == GameScenes::Board;
    });
    co_await onBoard;
    IAPHolidayOffer* logic = HolidayOffer();
    // The wait can outlast a scene change, so the card's handle is tested again and the logic is
    // looked up after it.
    if (!self || !logic) co_return;
    // A pop-up that is already open is not opened again; its dismissal then leads to the message.
    if (!UIView<UIViewHolidayIAP>::IsOpen())
        logic->Show(offer, HolidayIAPController::Instance().activeHoliday, IAPHolidayOffer::OpenType::store,
                    "LastChance");
    IAPHolidayOfferShop* shop = self.Get();
    // Registered with the card as owner, which lets the message step below remove exactly this
    // listener.
    logic->OnHolidayOfferDismissed.Add(
        *shop, [shop](std::shared_ptr<IAPHolidayOfferData> shown) { shop->ShowLastChanceMessage(shown); });
}

void IAPHolidayOfferShop::ShowLastChanceMessage(const std::shared_ptr<IAPHolidayOfferData>& offer) {
    // Removed first: if the player accepts, the pop-up opens again, and its next close would
    // otherwise bring this message a second time.
    if (IAPHolidayOffer* logic = HolidayOffer()) logic->OnHolidayOfferDismissed.RemoveOwner(*this);
    nest::ShowLastChanceMessage([this, offer] { OnLastChanceAccepted(offer); },
                                [this, offer] { OnLastChanceDismiss(offer); });
}

void IAPHolidayOfferShop::OnLastChanceDismiss(const std::shared_ptr<IAPHolidayOfferData>& offer) {
    if (offer) {
        // A preference left behind would keep the bundle marked as running, and a later start with
        // an active holiday would put it back on the card.
        offer->DeleteData();
        offer->Expired = false;
    }
    ExpireOfferShowing = false;
}

void IAPHolidayOfferShop::OnLastChanceAccepted(const std::shared_ptr<IAPHolidayOfferData>& offer) {
    ExpireOfferShowing = false;
    IAPHolidayOffer* logic = HolidayOffer();
    if (!logic || !offer) return;
    // This listener replaces the one that led to the message, so the second close ends the offer
    // without asking again. `Expired` stays set, so the pop-up still shows the last-chance text.
    logic->OnHolidayOfferDismissed.Add(
        *this, [this](std::shared_ptr<IAPHolidayOfferData> shown) { OfferAcceptedClosedCallback(shown); });
    logic->Show(offer, HolidayIAPController::Instance().activeHoliday, IAPHolidayOffer::OpenType::store,
                "LastChanceGoBack");
}

// Reached by a dismissal, not by a purchase: a completed purchase clears the dismissal listeners
// before it closes the screen.
void IAPHolidayOfferShop::OfferAcceptedClosedCallback(const std::shared_ptr<IAPHolidayOfferData>& offer) {
    if (IAPHolidayOffer* logic = HolidayOffer()) logic->OnHolidayOfferDismissed.RemoveOwner(*this);
    if (offer) {
        offer->Expired = false;
        offer->DeleteData();
    }
    ExpireOfferShowing = false;
}

}  // namespace nest
