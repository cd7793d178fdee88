#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "foundation/timing/time_tracker.h"
#include "store/offers/iap_special_offer_data.h"

namespace nest {

class Button;
class Image;
class Text;

/// One home slot of the special offers (milestone or flash): shows the offer that holds it with its
/// time left, keeps offers of lower priority waiting, and gives an offer whose time ran out its last
/// chance.
class IAPSpecialOfferButton : public Component {
public:
    using Offer = std::shared_ptr<IAPSpecialOfferData>;

    /// Offers waiting for the slot, oldest first. Only in memory: each one's preference says
    /// "pending" or its seconds left.
    std::vector<Offer> Stash;
    Offer Data;
    Handle<nest::Button> Button;
    Handle<Image> Icon;
    Handle<Text> TimerText;
    std::unique_ptr<nest::TimeTracker> TimeTracker;
    /// A last chance of this slot is in progress.
    bool ExpireOfferShowing = false;

    void Setup(const Offer& offer);
    /// Frees the slot or the waiting place of an offer that was bought.
    void ResetButton(const Offer& sold);
    /// Forgets an offer whose tracker is gone; one with a running tracker stays.
    void DeleteData();
    void CheckTimer();
    void KillTimer();
    /// The oldest waiting offer moves up, or the button hides.
    void CheckStatus();
    void OnTimerExpired();
    /// The app came back: re-reads the end, which the background did not count down.
    void OnGameFocus(bool focused);
    /// Seconds left of the slot's offer; none without a running tracker.
    std::optional<double> SecondsLeft() const;

    void ShowLastChanceMessage(const Offer& offer);
    void OnLastChanceAccepted(const Offer& offer);
    void OnLastChanceDismiss(const Offer& offer);
    void OfferAcceptedClosedCallback(const Offer& offer);

protected:
    void Start() override;
    void Update() override;

private:
    static Routine<> ShowLastChancePopup(Handle<IAPSpecialOfferButton> self, Offer offer);
    void SetShown(bool shown);
    void OnTapped();

    /// Trackers dropped from inside their own raise, freed a frame later.
    std::vector<std::unique_ptr<nest::TimeTracker>> retired_;
    /// The offer whose last chance this slot runs.
    Offer lastChance_;
    Subscription messageSubscription_ = 0;
    Subscription acceptedSubscription_ = 0;
};

}  // namespace nest
