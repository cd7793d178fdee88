/*
 * Runs the sale of a holiday bundle from the moment it is given to its purchase or dismissal. A
 * bundle counts as running while its preference exists; the start check and the home button's tap
 * put such bundles back on the button and the card, and the delayed pop-up gives one when none
 * runs. Filling the pop-up sets `CurrentPurchase`, which the timer text, the buy button and the
 * dismissal event then work on. The shop card owns the countdown shown in the pop-up, so a bundle
 * goes on the card before it is shown.
 */
#include "store/holiday/iap_holiday_offer.h"

#include <fmt/format.h>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/data/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/text_case.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "online/config/server_variables.h"
#include "store/holiday/holiday_iap_controller.h"
#include "store/holiday/iap_holiday_data.h"
#include "store/holiday/iap_holiday_offer_button.h"
#include "store/holiday/iap_holiday_offer_data.h"
#include "store/holiday/iap_holiday_offer_shop.h"
#include "store/holiday/ui_view_holiday_iap.h"
#include "store/purchasing/purchase_manager.h"
#include "store/shop/bundle_card_layout.h"

namespace nest {

namespace {

/// The bundle tier of each spending band 1 to 5.
constexpr int kTierOfBand[] = {0, 1, 2, 3, 3};
constexpr std::size_t kPopupItems = 4;

// Tests that the key exists, not its value, so a stored holiday id of 0 counts as running too.
bool HasPreference(const std::shared_ptr<IAPHolidayOfferData>& offer) {
    return offer && App::Current().GetPreferences().HasKey(offer->SaveName);
}

}  // namespace

void IAPHolidayOffer::ResolveOffers() {
    // Filled once; later calls keep the same objects, so state such as `Expired` is shared by the
    // button, the card and the pop-up.
    if (Offers.empty()) Offers = HolidayDesign::OfferRecords(OfferIds);
}

void IAPHolidayOffer::Start() {
    ResolveOffers();
    // Hidden before the switch is tested, so the button stays hidden with the switch off. `Setup`
    // shows it again for a running bundle.
    if (HolidayButton) HolidayButton->GetObject().SetActive(false);
    if (!ServerVariables::Vars().holidayIAPsActivated) return;
    // The re-check below reads the holiday that the controller's check found.
    HolidayIAPController& controller = HolidayIAPController::Instance();
    controller.RunStartCheck();
    CheckHolidayOffers(Offers, controller.activeHoliday);
}

std::shared_ptr<IAPHolidayOfferData> IAPHolidayOffer::GetOffer(int index) {
    ResolveOffers();
    const int band = PersistentData::Data().PurchaserData.Band;
    // The band overrides the caller's index: band 2 gives index 1, bands 4 and 5 both give 3. Band
    // 0 keeps the index passed in, which is then checked against the table.
    if (band >= 1 && band <= 5) index = kTierOfBand[band - 1];
    if (index < 0 || index >= static_cast<int>(Offers.size())) return nullptr;
    // Asking for a bundle also changes saved state: the preferences of the other bundles go, so a
    // player whose band has changed does not keep two running.
    CheckOfferSave(index);
    return Offers[static_cast<std::size_t>(index)];
}

void IAPHolidayOffer::CheckOfferSave(int index) {
    for (std::size_t i = 0; i < Offers.size(); ++i)
        if (static_cast<int>(i) != index && HasPreference(Offers[i])) Offers[i]->DeleteData();
}

bool IAPHolidayOffer::AnyRunning() {
    ResolveOffers();
    return std::any_of(Offers.begin(), Offers.end(), HasPreference);
}

void IAPHolidayOffer::CheckHolidayOffers(const std::vector<std::shared_ptr<IAPHolidayOfferData>>& offers,
                                         const IAPHolidayData* holiday) {
    // Without a holiday there is nothing to dress a bundle in; its preference waits for one.
    if (!holiday) return;
    // There is one button and one card, so if several bundles had a preference, the last in the
    // list would end up on both.
    for (const auto& offer : offers)
        if (HasPreference(offer)) AddOffer(offer, holiday);
}

void IAPHolidayOffer::AddOffer(const std::shared_ptr<IAPHolidayOfferData>& offer,
                               const IAPHolidayData* holiday) {
    // Without a shop card the button is left alone too, since the pop-up takes its time left from
    // the card. Both `Setup` calls store the preference, so from here on the bundle counts as
    // running.
    if (!ShopPanel || !offer) return;
    if (HolidayButton) HolidayButton->Setup(offer);
    ShopPanel->Setup(offer, holiday);
}

void IAPHolidayOffer::GivePopupOffers() {
    if (AnyRunning()) return;
    StartRoutine(PopupLater(Handle<IAPHolidayOffer>(this)));
}

// Static with a handle because the component may be gone when the wait ends; nothing of it is
// touched before the handle is tested.
Routine<> IAPHolidayOffer::PopupLater(Handle<IAPHolidayOffer> self) {
    co_await Seconds(kPopupDelay);
    if (!self) co_return;
    // Read after the wait, so the pop-up uses the holiday that is active at that moment.
    const IAPHolidayData* holiday = HolidayIAPController::Instance().activeHoliday;
    std::shared_ptr<IAPHolidayOfferData> offer = self->GetOffer(0);
    if (!offer || !holiday) co_return;
    self->AddOffer(offer, holiday);
    self->Show(offer, holiday, OpenType::pop_up, "HolidayOfferView");
}

// With `show` false the bundle goes on the button and the card without a pop-up.
void IAPHolidayOffer::GiveOffer(const std::shared_ptr<IAPHolidayOfferData>& offer,
                                const IAPHolidayData* holiday, OpenType type, const std::string& prior,
                                bool show) {
    AddOffer(offer, holiday);
    if (show) Show(offer, holiday, type, prior);
}

void IAPHolidayOffer::Show(const std::shared_ptr<IAPHolidayOfferData>& offer, const IAPHolidayData* holiday,
                           OpenType type, const std::string& prior) {
    if (!offer || !holiday) return;
    UIView<UIViewHolidayIAP>::Open();
    // Set before the widgets are filled; the buy button and the dismissal event read the bundle
    // from here, not from the arguments.
    CurrentPurchase = offer;
    if (Popup.frame.title) Popup.frame.title->text = Strings::Get(ToUpper(holiday->title));
    if (Popup.bannerText) {
        Popup.bannerText->text = Strings::Get(ToUpper(holiday->bannerText));
        Popup.bannerText->GetObject().Parent()->SetActive(true);
    }
    const std::string price = PurchaseManager::Instance().GetLocalizedPrice(*offer);
    // An empty localized price falls back to the design price with a dollar sign.
    if (Popup.buy.label) Popup.buy.label->text = price.empty() ? fmt::format("${}", offer->Price) : price;
    if (Popup.icon) ShowPicture(*Popup.icon, holiday->sprite, Popup.icon->Rect().Size().x);
    if (Popup.banner) Popup.banner->color = holiday->BannerTint();
    if (Popup.frame.panelFace) Popup.frame.panelFace->color = holiday->WindowTint();
    if (Popup.saleTag) ShowSaleTag(*Popup.saleTag, offer->SaleTag);

    // The same widgets serve each bundle, so what the last one showed is hidden first. A bundle
    // with two rewards sets up slots 0 and 1 and leaves 2 and 3 hidden; rewards beyond the fourth
    // are not shown.
    for (auto& item : Popup.items)
        if (item) item->GetObject().SetActive(false);
    if (Popup.energyInfo) Popup.energyInfo->GetObject().SetActive(false);
    if (Popup.gemInfo) Popup.gemInfo->GetObject().SetActive(false);
    if (Popup.eventCurrency) Popup.eventCurrency->GetObject().SetActive(false);
    if (Popup.gemInfo) Popup.gemInfo->Setup(offer->Gems);
    if (Popup.energyInfo) Popup.energyInfo->Setup(offer->Energy, offer->InfiniteEnergy);
    for (std::size_t i = 0; i < kPopupItems && i < offer->Rewards.size(); ++i)
        if (Popup.items[i])
            Popup.items[i]->Setup(offer->Rewards[i].RewardType, offer->Rewards[i].RewardLevel,
                                  offer->Rewards[i].Count);
    if (Popup.fastEnergyOffer) Popup.fastEnergyOffer->SetActive(offer->GiveFastEnergy);

    if (Popup.buy.button) {
        // Each showing adds a handler, so the earlier one must go first, or one tap would start
        // several purchases.
        Popup.buy.button->OnClick.Clear();
        Popup.buy.button->OnClick.Add(*this, [this] { OnPurchaseClick(); });
    }
    Analytics::DDNA_LogEvent_storeview(type, prior, offer->Id);
}

void IAPHolidayOffer::Update() {
    if (!UIView<UIViewHolidayIAP>::IsOpen() || !CurrentPurchase || !Popup.timer.text) return;
    // Tested before the countdown, because the card's tracker is already gone when the last chance
    // runs.
    if (CurrentPurchase->Expired) {
        Popup.timer.text->text = Strings::Get("LAST_CHANCE");
        return;
    }
    if (CurrentPurchase->OfferType != OfferType::Store || !ShopPanel) return;
    const double left = ShopPanel->SecondsLeft();
    // One second is added so that the text does not reach zero while time is left: 0.4 seconds are
    // formatted as 1.4. Without a countdown `left` is 0 and the text stays as it was.
    if (left > 0) Popup.timer.text->text = UIController::FormatTime(static_cast<float>(left + 1));
}

void IAPHolidayOffer::OnPurchaseClick() {
    if (!CurrentPurchase) return;
    PurchaseManager& purchases = PurchaseManager::Instance();
    // Subscribed before the purchase starts, so a success raised during the call is heard as well.
    purchases.OnPurchaseSuccess.Add(*this, [this] { OnPurchaseSuccess(); });
    purchases.BuyProduct(CurrentPurchase);
}

void IAPHolidayOffer::OnPurchaseSuccess() {
    // Keeps the bundle alive and fixed for the steps below, even if a listener changes
    // `CurrentPurchase`.
    std::shared_ptr<IAPHolidayOfferData> bought = CurrentPurchase;
    OnHolidayOfferPurchased(bought);
    PurchaseManager::Instance().OnPurchaseSuccess.RemoveOwner(*this);
    OnHolidayOfferPurchased.Clear();
    // Must come before the close, which raises the dismissal: a last-chance listener still
    // attached would answer a completed purchase with its message.
    OnHolidayOfferDismissed.Clear();
    UIView<UIViewHolidayIAP>::Close();
    if (bought) {
        // Needed beside the two resets below. After the countdown ends, the card and the button
        // hold no bundle, so their resets would leave the preference in place.
        bought->DeleteData();
        bought->Expired = false;
    }
    if (ShopPanel) {
        // A purchase from the last chance's pop-up ends that last chance too.
        ShopPanel->ExpireOfferShowing = false;
        ShopPanel->ResetPanel();
    }
    if (HolidayButton) HolidayButton->ResetButton();
}

void IAPHolidayOffer::OnOpen() {
    // The tap counts as a dismissal of what was shown before, so a waiting last chance hears it.
    // The running bundles are then set up again before the button calls `Show`.
    if (OnHolidayOfferDismissed.HasListeners()) OnHolidayOfferDismissed(CurrentPurchase);
    CheckHolidayOffers(Offers, HolidayIAPController::Instance().activeHoliday);
}

void IAPHolidayOffer::OnClose() {
    if (OnHolidayOfferDismissed.HasListeners()) OnHolidayOfferDismissed(CurrentPurchase);
}

}  // namespace nest
