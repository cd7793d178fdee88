#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "services/ads/ads_data.h"

namespace nest {

class Canvas;
class RectTransform;
class Text;

/// A full-screen ad of the game's own, over everything: one of its features told with a wink, a
/// countdown and a close button. A rewarded ad pays only when watched to the end.
class HouseAdScreen : public Component {
public:
    enum class Kind { Interstitial, Rewarded };
    /// Draws over every canvas of the game.
    static constexpr int kSortOrder = 32000;

    /// Builds the hidden screen on a new object under `parent`.
    static HouseAdScreen& Create(Object& parent);

    void Show(const HouseAd& ad, Kind kind, double seconds);
    /// What the close button does; nothing when the screen is not showing.
    void Close();
    bool IsShowing() const;
    bool Finished() const { return remaining_ <= 0; }
    double Remaining() const { return remaining_; }

    /// The countdown reached its end.
    Event<> OnFinished;
    /// With whether the countdown had reached its end.
    Event<bool> OnClosed;
    Event<> OnClicked;

protected:
    void Update() override;

private:
    void ShowTime();

    Handle<Canvas> canvas_;
    Handle<Text> emoji_, headline_, body_, action_, timer_, status_;
    Handle<RectTransform> progress_;
    Handle<Object> bubbles_;
    Kind kind_ = Kind::Interstitial;
    double seconds_ = 1;
    double remaining_ = 0;
    double age_ = 0;
};

}  // namespace nest
