/*
 * Runs one home slot: the offer in it, those waiting behind it and the last chance of one that ran
 * out. Setup places an offer by priority, CheckTimer follows its stored end time, and an expiry or
 * the sale of the slot's offer goes through CheckStatus, which sets up the next waiting offer or
 * hides the button. The last chance runs beside the slot: a pop-up, a message after its dismissal,
 * and one more pop-up if the player accepts. KillTimer must come before DeleteData, which does
 * nothing while a tracker exists.
 */
#include "store/offers/iap_special_offer_button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/ui_view_message.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/scenes/scene_controller.h"
#include "store/offers/iap_special_offer.h"
#include "store/offers/last_chance_message.h"
#include "store/offers/ui_view_special_offer.h"

namespace nest {

void IAPSpecialOfferButton::Start() {
    if (SceneController* scenes = SceneController::Registered()) {
        scenes->OnGameFocus.RemoveOwner(*this);
        scenes->OnGameFocus.Add(*this, [this](bool focused) { OnGameFocus(focused); });
    }
}

void IAPSpecialOfferButton::SetShown(bool shown) {
    GetObject().SetActive(shown);
}

void IAPSpecialOfferButton::Setup(const Offer& offer) {
    if (!offer) return;
    offer->Expired = false;
    SetShown(true);
    if (!Data) {
        Data = offer;
        offer->SetupOffer();
    } else if (offer->Priority < Data->Priority) {
        std::erase_if(Stash, [&](const Offer& waiting) { return waiting->Priority == offer->Priority; });
        Stash.push_back(offer);
        offer->SetPending();
    } else if (offer->Priority > Data->Priority) {
        Stash.push_back(Data);
        // Read before KillTimer, which drops the tracker that knows the time. With 90.6 seconds
        // left the preference becomes "91", and a later Setup counts 91 seconds from that moment;
        // without a running tracker it becomes "0".
        const std::optional<double> left = SecondsLeft();
        Data->SetSecondsLeft(left ? static_cast<int>(std::lround(*left)) : 0);
        KillTimer();
        Data = offer;
        offer->SetupOffer();
    } else {
        // An offer of the same rank replaces the one in the slot, which keeps its preference and so
        // comes back at the next start.
        KillTimer();
        Data = offer;
        offer->SetupOffer();
    }
    // Uses Data, not offer, because a newcomer of lower priority leaves the holder in place. It
    // comes before CheckTimer, which can end the offer at once and leave Data null.
    if (Icon) ShowPicture(*Icon, Data->HomeViewSprite, Icon->Rect().Size().x);
    CheckTimer();
    if (Button) {
        Button->OnClick.Clear();
        Button->OnClick.Add(*this, [this] { OnTapped(); });
    }
}

void IAPSpecialOfferButton::OnTapped() {
    IAPSpecialOffer* offers = IAPSpecialOffer::Registered();
    if (!offers) return;
    offers->OnOpen();
    // The re-check may have emptied the slot (its offer ran out): then there is nothing to show.
    if (Data) offers->Show(Data, IAPSpecialOffer::OpenType::store, "HomeView");
}

void IAPSpecialOfferButton::CheckTimer() {
    if (!Data) return;
    if (!TimeTracker) {
        TimeTracker = std::make_unique<nest::TimeTracker>();
        TimeTracker->OnTimeExpired.AddWatched(TimeTracker->GetWatch(), [this](int) { OnTimerExpired(); });
    }
    // SetupOffer must have written the end time by now. On an existing tracker this call checks
    // that stored end again.
    TimeTracker->CheckTimePassed(Data->Preference(), static_cast<float>(Data->SecondsAvailableFor));
}

// Leaves TimeTracker null, which lets DeleteData work and makes CheckTimer build a new tracker for
// the next offer.
void IAPSpecialOfferButton::KillTimer() {
    if (!TimeTracker) return;
    TimeTracker->KillTimer();
    // It may be the tracker whose raise is running: free it a frame later.
    retired_.push_back(std::move(TimeTracker));
}

std::optional<double> IAPSpecialOfferButton::SecondsLeft() const {
    if (!TimeTracker || !TimeTracker->IsCounting()) return std::nullopt;
    return TimeTracker->SecondsToNext();
}

// An offer that ends while another last chance runs gets none now and keeps its preference; on an
// event board it is deleted outright. The routine has its own pointer to the offer, so clearing
// Data does not affect it.
void IAPSpecialOfferButton::OnTimerExpired() {
    if (!Data) return;
    if (!ExpireOfferShowing) {
        if (SaveManager::IsEventBoard())
            Data->DeleteData();
        else
            SceneController::Instance().StartRoutine(
                ShowLastChancePopup(Handle<IAPSpecialOfferButton>(this), Data));
    }
    Data = nullptr;
    CheckStatus();
}

// Callers empty Data first, so Setup finds a free slot and compares no priorities. The front of
// Stash is next, whatever its priority.
void IAPSpecialOfferButton::CheckStatus() {
    KillTimer();
    if (Stash.empty()) {
        SetShown(false);
        return;
    }
    // Off the list before it is set up: if it ends at once, the next check must not find it again.
    const Offer next = Stash.front();
    Stash.erase(Stash.begin());
    Setup(next);
}

// The argument must not refer to an element of Stash, because that element is erased before sold
// is used again.
void IAPSpecialOfferButton::ResetButton(const Offer& sold) {
    if (!sold) return;
    if (const auto waiting = std::find(Stash.begin(), Stash.end(), sold); waiting != Stash.end()) {
        Stash.erase(waiting);
        sold->DeleteData();
    } else if (sold == Data) {
        KillTimer();
        DeleteData();
        CheckStatus();
    } else {
        // Bought in its last chance: that last chance is over.
        sold->DeleteData();
        sold->Expired = false;
        if (sold == lastChance_) {
            ExpireOfferShowing = false;
            lastChance_ = nullptr;
        }
    }
}

void IAPSpecialOfferButton::DeleteData() {
    if (!Data || TimeTracker) return;
    Data->DeleteData();
    Data = nullptr;
}

void IAPSpecialOfferButton::Update() {
    // Runs before the early return, so dropped trackers are freed even while no time is shown.
    retired_.clear();
    if (!Data || !TimerText || !(UIViewHome::IsOpen() || UIViewSpecialOffer::IsOpen())) return;
    if (const std::optional<double> left = SecondsLeft())
        TimerText->text = UIController::FormatTime(static_cast<float>(*left) + 1);
}

void IAPSpecialOfferButton::OnGameFocus(bool focused) {
    if (focused && TimeTracker && TimeTracker->IsCounting()) CheckTimer();
}

Routine<> IAPSpecialOfferButton::ShowLastChancePopup(Handle<IAPSpecialOfferButton> self, Offer offer) {
    offer->Expired = true;
    if (self) {
        self->ExpireOfferShowing = true;
        self->lastChance_ = offer;
    }
    // Not over the board's play, and not over another offer or its message: it waits for them.
    auto busy = While([] {
        const SceneController* scenes = SceneController::Registered();
        return (scenes && scenes->CurrentGameScene == GameScenes::Board) || UIViewSpecialOffer::IsOpen() ||
               UIViewMessage::IsOpen();
    });
    co_await busy;
    IAPSpecialOffer* offers = IAPSpecialOffer::Registered();
    // The button or the offer logic may have gone during the wait, so both are tested after it.
    if (!self || !offers) co_return;
    offers->Show(offer, IAPSpecialOffer::OpenType::store, "LastChance");
    IAPSpecialOfferButton* button = self.Get();
    // Closing the pop-up raises this event and so leads to the message; a purchase clears the
    // listeners first, so a buyer does not get it.
    button->messageSubscription_ = offers->OnOfferDismissed.Add(*button, [self](const Offer& shown) {
        if (self) self->ShowLastChanceMessage(shown);
    });
}

void IAPSpecialOfferButton::ShowLastChanceMessage(const Offer& offer) {
    if (IAPSpecialOffer* offers = IAPSpecialOffer::Registered())
        offers->OnOfferDismissed.Remove(messageSubscription_);
    if (!offer) return;
    // The callbacks below hold copies of the handle and the offer, since they run after this
    // method has returned.
    Handle<IAPSpecialOfferButton> self(this);
    nest::ShowLastChanceMessage(
        [self, offer] {
            if (self) self->OnLastChanceAccepted(offer);
        },
        [self, offer] {
            if (self) self->OnLastChanceDismiss(offer);
        });
}

// Without its preference the offer is passed over by the checks at the next start.
void IAPSpecialOfferButton::OnLastChanceDismiss(const Offer& offer) {
    offer->DeleteData();
    offer->Expired = false;
    ExpireOfferShowing = false;
    lastChance_ = nullptr;
}

// Expired is left set, so the reopened pop-up still reads as a last chance; its next dismissal
// ends the offer without a second message.
void IAPSpecialOfferButton::OnLastChanceAccepted(const Offer& offer) {
    ExpireOfferShowing = false;
    IAPSpecialOffer* offers = IAPSpecialOffer::Registered();
    if (!offers) return;
    Handle<IAPSpecialOfferButton> self(this);
    acceptedSubscription_ = offers->OnOfferDismissed.Add(*this, [self](const Offer& shown) {
        if (self && shown) self->OfferAcceptedClosedCallback(shown);
    });
    offers->Show(offer, IAPSpecialOffer::OpenType::store, "LastChanceGoBack");
}

void IAPSpecialOfferButton::OfferAcceptedClosedCallback(const Offer& offer) {
    if (IAPSpecialOffer* offers = IAPSpecialOffer::Registered())
        offers->OnOfferDismissed.Remove(acceptedSubscription_);
    offer->Expired = false;
    offer->DeleteData();
    ExpireOfferShowing = false;
    lastChance_ = nullptr;
}

}  // namespace nest
