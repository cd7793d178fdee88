#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/energy/energy_data.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/records/energy_save_data.h"
#include "foundation/timing/time_tracker.h"

namespace nest {

class CurrencyUI;
class Object;
class Text;

/// Runs energy regeneration and infinite energy on the top bar's energy counter and shows their
/// countdowns; schedules the energy-full notification when the game goes to the background.
class EnergyUI : public Component {
public:
    /// Below this balance going to the background schedules the energy-full notification.
    static constexpr int kNotifyBelow = 80;

    Handle<Text> RefreshTime;
    Handle<Object> Infinity;
    Handle<Text> InfiniteTime;
    Handle<Object> TimerContainer;
    /// The counter whose number infinite energy hides.
    Handle<CurrencyUI> Counter;
    std::unique_ptr<TimeTracker> RefreshTimeTracker;
    std::unique_ptr<TimeTracker> InfiniteTimeTracker;

    /// The regeneration period in seconds: three quarters (rounded half to even) with faster
    /// regeneration bought for the board in play.
    static int TimeToRefill();
    /// The energy record of the board in play.
    static EnergySaveData& SaveData();
    /// The energy settings of the scene's merge controller; the defaults while there is none.
    static const EnergyData& Settings();
    /// The regeneration limit of the board in play.
    static int EnergyLimit();
    /// "m:ss" of `remainingSeconds` + 1, minutes not wrapped into hours.
    static std::string FormatCountdown(double remainingSeconds);

    void CheckEnergyTimer(int amount, int newTotal);
    void SetInfiniteEnergy(bool status);
    void OnRefreshTimerExpired(int multi);
    void OnInfiniteTimerExpired();
    void ScheduleEnergyNotification();

protected:
    void Start() override;
    void Update() override;
    void OnFocus(bool focused) override;

private:
    void RegainedFocus();

    /// Trackers stopped from inside their own raise, dropped at the next frame.
    std::vector<std::unique_ptr<TimeTracker>> retired_;
};

}  // namespace nest
