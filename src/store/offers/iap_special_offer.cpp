/*
 * Chooses which special offers a player gets, hands each to the slot of its type, and runs the
 * shared pop-up with its purchase. At the start the design table is loaded, and offers that still
 * have a stored preference go back through AddOffer to a home button or the shop panel. Show makes
 * an offer the CurrentPurchase, and the buy button, the timer line and the dismissal events work
 * from that one field. A purchase clears the dismissal listeners, closes the pop-up, frees the
 * slot and starts the routine that may bring a follow-up offer.
 */
#include "store/offers/iap_special_offer.h"

#include <fmt/format.h>

#include "economy/gifts/gift_controller.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_case.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/framework/ui_panel_view.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "online/clock/network_time.h"
#include "store/offers/iap_special_offer_button.h"
#include "store/offers/iap_special_offer_shop.h"
#include "store/offers/special_offer_table.h"
#include "store/offers/ui_view_special_offer.h"
#include "store/purchasing/purchase_manager.h"
#include "store/shop/bundle_card_layout.h"

namespace nest {

namespace {

/// The milestone offer of a spending band (1 to 5) for each state of the toggle: neighbouring bands
/// share one bundle, and each band alternates between its two.
constexpr int kMilestoneByBand[5][2] = {{5, 6}, {7, 6}, {7, 8}, {9, 8}, {9, 10}};
constexpr int kPictureUnits = 460;

// A missing controller, panel or canvas counts as not shown, so the routine waiting on this cannot
// hang for lack of them.
bool GiftPopupShown() {
    const GiftController* gifts = GiftController::Registered();
    if (!gifts || !gifts->giftPanelView) return false;
    const Canvas* canvas = gifts->giftPanelView->GetComponent<Canvas>();
    return canvas && canvas->Enabled();
}

std::string Dollars(double price) {
    return fmt::format("${}", price);
}

}  // namespace

void IAPSpecialOffer::LoadTable() {
    // An empty list means not yet loaded, so GetOffer may be called before Start has run.
    if (!Offers.empty()) return;
    const SpecialOfferTable table = SpecialOfferTable::Read();
    Offers = SpecialOfferTable::Resolve(table.Offers);
    if (ShopPanel && ShopPanel->DealsData.empty())
        ShopPanel->DealsData = SpecialOfferTable::Resolve(table.DealsData);
}

void IAPSpecialOffer::Start() {
    LoadTable();
    // Hidden before the checks below, whose Setup calls show a button again; the other order would
    // hide restored offers.
    if (MilestoneButton) MilestoneButton->GetObject().SetActive(false);
    if (FlashButton) FlashButton->GetObject().SetActive(false);
    if (ShopPanel) ShopPanel->SubscribeLimitedOffer();
    CheckSpecialOffers(Offers);
    CheckValuePackSale();
}

IAPSpecialOffer::Offer IAPSpecialOffer::GetOffer(int index) {
    LoadTable();
    if (index < 0 || index >= static_cast<int>(Offers.size())) return nullptr;
    return Offers[static_cast<std::size_t>(index)];
}

void IAPSpecialOffer::AddOffer(const Offer& offer) {
    if (!offer) return;
    switch (offer->OfferType) {
        case OfferType::Milestone:
            if (MilestoneButton) MilestoneButton->Setup(offer);
            break;
        case OfferType::Flash:
            if (FlashButton) FlashButton->Setup(offer);
            break;
        case OfferType::Store:
            if (ShopPanel) ShopPanel->Setup(offer);
            break;
    }
}

void IAPSpecialOffer::GiveOffer(const Offer& offer, OpenType type, const std::string& prior, bool show) {
    AddOffer(offer);
    if (show) Show(offer, type, prior);
}

void IAPSpecialOffer::CheckSpecialOffers(const std::vector<Offer>& offers) {
    // Order matters for offers of equal priority in one home slot: the later one replaces the
    // earlier.
    for (const Offer& offer : offers) CheckSpecialOffers(offer);
}

void IAPSpecialOffer::CheckSpecialOffers(const Offer& offer) {
    // The preference marks an offer as given and not finished; once DeleteData removes it, these
    // checks pass the offer by.
    if (offer && offer->HasPreference()) AddOffer(offer);
}

void IAPSpecialOffer::Show(const Offer& offer, OpenType type, const std::string& prior) {
    if (!offer) return;
    UIViewSpecialOffer::Open();
    CurrentPurchase = offer;
    if (Popup.frame.title) Popup.frame.title->text = Strings::Get(ToUpper(offer->Name));
    if (Popup.buy.label) {
        std::string price = PurchaseManager::Instance().GetLocalizedPrice(*offer);
        Popup.buy.label->text = price.empty() ? Dollars(offer->Price) : price;
    }
    if (Popup.fakeCost) Popup.fakeCost->text = Dollars(offer->FakePrice);
    if (Popup.icon) ShowPicture(*Popup.icon, offer->Sprite, kPictureUnits);
    if (Popup.saleTag) ShowSaleTag(*Popup.saleTag, offer->SaleTag);

    for (const auto& item : Popup.items)
        if (item) item->GetObject().SetActive(false);
    if (Popup.energyInfo) Popup.energyInfo->GetObject().SetActive(false);
    if (Popup.gemInfo) Popup.gemInfo->GetObject().SetActive(false);
    if (Popup.eventCurrency) Popup.eventCurrency->GetObject().SetActive(false);
    if (Popup.gemInfo) Popup.gemInfo->Setup(offer->Gems);
    if (Popup.energyInfo) Popup.energyInfo->Setup(offer->Energy, offer->InfiniteEnergy);
    // Stops at the shorter list: with 4 widgets and 2 rewards the last two widgets stay hidden,
    // and rewards beyond the widgets are not shown.
    for (std::size_t i = 0; i < Popup.items.size() && i < offer->Rewards.size(); ++i) {
        const IAPReward& reward = offer->Rewards[i];
        if (Popup.items[i]) Popup.items[i]->Setup(reward.RewardType, reward.RewardLevel, reward.Count);
    }
    if (Popup.fastEnergyOffer) Popup.fastEnergyOffer->SetActive(offer->GiveFastEnergy);
    if (Popup.buy.button) {
        // The button serves one offer after another; without the clear, a tap would run a handler
        // for each earlier Show.
        Popup.buy.button->OnClick.Clear();
        Popup.buy.button->OnClick.Add(*this, [this] { OnPurchaseClick(); });
    }
    // Update leaves this text alone when the slot has no running clock, so the previous offer's
    // time would otherwise remain.
    if (Popup.timer.text) Popup.timer.text->text = "";
    Analytics::DDNA_LogEvent_storeview(type, prior, offer->Id);
}

// Task list 1 gives the starter pack; lists 2, 4 and 6 upwards use the band table; the rest give
// none. With Band 2 and Offer 0 the table yields index 7 and the toggle becomes 1, so the next
// call in that band yields index 6.
IAPSpecialOffer::Offer IAPSpecialOffer::GetMilestoneOffer() {
    PlayerData& save = PersistentData::Data();
    const int list = save.CurrentTaskListId;
    if (list == 1) return GetOffer(kStarterPack);
    if (list != 2 && list != 4 && list < 6) return nullptr;
    PurchaserData& purchaser = save.PurchaserData;
    Offer offer;
    if (purchaser.Band >= 1 && purchaser.Band <= 5)
        offer = GetOffer(kMilestoneByBand[purchaser.Band - 1][purchaser.Offer == 0 ? 0 : 1]);
    // The toggle flips and is saved even when the band lies outside 1 to 5 and no offer was found.
    purchaser.Offer = purchaser.Offer == 0 ? 1 : 0;
    PersistentData::Save(false, false);
    return offer;
}

void IAPSpecialOffer::CheckValuePackSale() {
    PlayerData& save = PersistentData::Data();
    PurchaserData& purchaser = save.PurchaserData;
    if (purchaser.PurchaserBandValue() > 0 || purchaser.ValuePackTime.empty()) return;
    const std::optional<DateTime> due = DateTime::Parse(purchaser.ValuePackTime);
    if (!due || SecondsBetween(NetworkTime::Now(), *due) > 0) return;
    // Cleared and saved before the offer is given, so the next start does not give it again; from
    // then on the offer's own preference brings it back.
    purchaser.ValuePackTime.clear();
    PersistentData::Save(false, false);
    AddOffer(GetOffer(kValuePack));
}

void IAPSpecialOffer::OnPurchaseClick() {
    if (!CurrentPurchase) return;
    PurchaseManager& purchases = PurchaseManager::Instance();
    purchases.OnPurchaseSuccess.RemoveOwner(*this);
    purchases.OnPurchaseSuccess.Add(*this, [this] { OnPurchaseSuccess(); });
    purchases.BuyProduct(CurrentPurchase);
}

void IAPSpecialOffer::OnPurchaseSuccess() {
    PurchaseManager::Instance().OnPurchaseSuccess.RemoveOwner(*this);
    const Offer bought = CurrentPurchase;
    if (!bought) return;
    OnSpecialOfferPurchased(bought);
    // Whoever needs later purchases subscribes again at the next start of its scene.
    OnSpecialOfferPurchased.Clear();
    // Must come before the close, because OnClose raises this event and a listener still here
    // would open the last-chance message for an offer just bought.
    OnOfferDismissed.Clear();
    UIViewSpecialOffer::Close();
    switch (bought->OfferType) {
        case OfferType::Milestone:
            if (MilestoneButton) MilestoneButton->ResetButton(bought);
            break;
        case OfferType::Flash:
            if (FlashButton) FlashButton->ResetButton(bought);
            break;
        case OfferType::Store:
            if (ShopPanel) ShopPanel->ResetPanel();
            break;
    }
    StartRoutine(DelayShowNewOffers(Handle<IAPSpecialOffer>(this), bought));
}

// The parameters are copies held by the routine, so the bought offer lives through the waits, and
// the handle tells afterwards whether the component still exists.
Routine<> IAPSpecialOffer::DelayShowNewOffers(Handle<IAPSpecialOffer> self, Offer bought) {
    auto gifts = While([] { return GiftPopupShown(); });
    co_await gifts;
    co_await Seconds(kFollowUpDelay);
    if (!self || bought->SaveName != kStarterSaveName) co_return;
    const Offer next =
        self->GetOffer(PersistentData::Data().RemoveAds ? kFollowUpAdsRemoved : kFollowUpWithAds);
    self->AddOffer(next);
    self->Show(next, OpenType::pop_up, "SpecialOfferView");
}

void IAPSpecialOffer::OnOpen() {
    // Raised before the re-check: a listener that ends a last chance deletes that offer's
    // preference, which would otherwise put it back into a slot below.
    if (OnOfferDismissed.HasListeners()) OnOfferDismissed(CurrentPurchase);
    if (MilestoneButton) MilestoneButton->DeleteData();
    if (FlashButton) FlashButton->DeleteData();
    // Runs Setup again for offers with a preference. A stored end time is kept, but an offer past
    // its end leaves its slot, so callers must test the slot afterwards.
    CheckSpecialOffers(Offers);
}

// Slots are not filled again here, and DeleteData leaves one with a tracker alone, so closing the
// pop-up does not drop a running offer.
void IAPSpecialOffer::OnClose() {
    if (OnOfferDismissed.HasListeners()) OnOfferDismissed(CurrentPurchase);
    if (MilestoneButton) MilestoneButton->DeleteData();
    if (FlashButton) FlashButton->DeleteData();
}

std::optional<double> IAPSpecialOffer::SlotSecondsLeft(const IAPSpecialOfferData& offer) const {
    switch (offer.OfferType) {
        case OfferType::Milestone:
            return MilestoneButton ? MilestoneButton->SecondsLeft() : std::nullopt;
        case OfferType::Flash:
            return FlashButton ? FlashButton->SecondsLeft() : std::nullopt;
        case OfferType::Store:
            return ShopPanel ? ShopPanel->SecondsLeft() : std::nullopt;
    }
    return std::nullopt;
}

void IAPSpecialOffer::Update() {
    if (!CurrentPurchase || !UIViewSpecialOffer::IsOpen() || !Popup.timer.text) return;
    // Tested before the clock: an offer in its last chance has left the slot, whose clock may now
    // belong to another offer.
    if (CurrentPurchase->Expired) {
        Popup.timer.text->text = Strings::Get("LAST_CHANCE");
        return;
    }
    // The slot's clock: an offer shown from the waiting list shows the time of the one in the slot.
    if (const std::optional<double> left = SlotSecondsLeft(*CurrentPurchase); left && *left > 0)
        Popup.timer.text->text = UIController::FormatTime(static_cast<float>(*left) + 1);
}

}  // namespace nest
