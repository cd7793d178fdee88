#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/timing/time_tracker.h"

namespace nest {

class Button;
class Image;
class IAPHolidayOfferData;
class Text;

/// The home screen's holiday button: the holiday's picture and the time left to its end; a tap opens
/// the bundle's pop-up.
class IAPHolidayOfferButton : public Component {
public:
    std::shared_ptr<IAPHolidayOfferData> Data;
    Handle<nest::Button> Button;
    Handle<Image> Icon;
    Handle<Text> TimerText;
    std::unique_ptr<nest::TimeTracker> TimeTracker;

    void Setup(const std::shared_ptr<IAPHolidayOfferData>& offer);
    /// Counts down to the holiday's end.
    void CheckTimer();
    void OnTimerExpired();
    /// After a purchase: the button hides and the bundle's preference goes.
    void ResetButton();
    /// Drops `Data` and its preference, unless its countdown runs.
    void DeleteData();
    void KillTimer();
    void OnGameFocus(bool focused);

protected:
    void Start() override;
    void Update() override;

private:
    /// Trackers killed while they may be raising, dropped a frame later.
    std::vector<std::unique_ptr<nest::TimeTracker>> retired_;
};

}  // namespace nest
