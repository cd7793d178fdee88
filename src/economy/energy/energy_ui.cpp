/*
 * Shows the energy counter's timers and gives back energy as time passes. Two trackers run from
 * saved end times, one for regeneration and one for infinite energy, so countdowns resume after a
 * restart. Energy events drive CheckEnergyTimer and SetInfiniteEnergy, which create and drop the
 * trackers; an expired tracker calls back into EnergyManager, which raises those events again.
 * Because of that loop a tracker can be dropped during its own raise, so it is parked in retired_
 * until the next Update.
 */
#include "economy/energy/energy_ui.h"

#include <cmath>

#include <fmt/format.h>

#include "board/merge/merge_piece_controller.h"
#include "economy/energy/energy_manager.h"
#include "economy/top_bar/currency_ui.h"
#include "engine/core/object.h"
#include "engine/data/numbers.h"
#include "engine/time/clock.h"
#include "engine/ui/text.h"
#include "events/controller/events_controller.h"
#include "events/event_board/event_board_controller.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/timing/time_tracker.h"
#include "foundation/timing/timer.h"
#include "online/clock/network_time.h"
#include "online/notifications/mobile_notifications.h"

namespace nest {

namespace {

constexpr float kFasterRefill = 0.75f;
constexpr const char* kMainNotification = "energy";
constexpr const char* kEventNotification = "eventenergy";

void SetActive(const Handle<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetTextActive(const Handle<Text>& text, bool active) {
    if (text) text->GetObject().SetActive(active);
}

}  // namespace

const EnergyData& EnergyUI::Settings() {
    if (const MergePieceController* merge = MergePieceController::Registered()) return merge->EnergyData;
    // The local struct gives these fallback settings a type, and so a slot, of their own in the
    // application's statics.
    struct Defaults {
        EnergyData data;
    };
    return App::Current().Static<Defaults>().data;
}

int EnergyUI::TimeToRefill() {
    const int period = Settings().TimeToRefill;
    const EventSave& event = EventsController::EventSaveData();
    const bool faster = SaveManager::IsEventBoard() ? event.EventBoardData.FasterEnergyRefill
                                                    : event.SeasonalEventData.FasterEnergyRefill;
    // With the default period of 120 seconds a faster refill takes 90.
    return faster ? RoundHalfEven(static_cast<float>(period) * kFasterRefill) : period;
}

EnergySaveData& EnergyUI::SaveData() {
    return SaveManager::GetEnergyData();
}

int EnergyUI::EnergyLimit() {
    // Without a merge controller the limit comes from the save, not from the defaults that
    // Settings would return.
    if (MergePieceController::Registered()) return Settings().EnergyLimit;
    return PersistentData::Data().energyLimit;
}

std::string EnergyUI::FormatCountdown(double remainingSeconds) {
    // The extra second makes the last one read "0:01" instead of "0:00": 0.3 remaining gives 1.3
    // and "0:01", 59.4 gives 60.4 and "1:00".
    const double t = remainingSeconds + 1;
    return fmt::format("{}:{:02}", static_cast<int>(std::floor(t / 60)),
                       static_cast<int>(std::fmod(t, 60.0)));
}

void EnergyUI::Start() {
    EnergyManager::OnInfiniteEnergy().Add(*this, [this](bool status) { SetInfiniteEnergy(status); });
    EnergyManager::OnEnergyChanged().Add(*this,
                                         [this](int amount, int total) { CheckEnergyTimer(amount, total); });
    if (SceneController* scenes = SceneController::Registered())
        scenes->OnGameFocus.Add(*this, [this](bool focused) {
            if (focused) RegainedFocus();
        });
    CheckEnergyTimer(0, EnergyManager::Energy());
    // Must follow the subscription above: the infinite display is rebuilt through the event this
    // raises.
    EnergyManager::SetInfiniteEnergy(!SaveData().InfiniteEnergyTimestamp.empty());
}

void EnergyUI::CheckEnergyTimer(int /*amount*/, int newTotal) {
    if (newTotal >= EnergyLimit()) {
        // The container is also shown for the infinite countdown, so it stays while energy is
        // infinite.
        if (!EnergyManager::Infinite()) SetActive(TimerContainer, false);
        SaveManager::SetEnergyTimestamp("");
        if (RefreshTimeTracker) {
            RefreshTimeTracker->KillTimer();
            // It may be raising this very change: drop it once the raise is over.
            retired_.push_back(std::move(RefreshTimeTracker));
        }
        if (MobileNotifications* notifications = MobileNotifications::Registered())
            notifications->CancelNotification(kMainNotification);
        return;
    }
    // A period already running is kept, so spending more does not restart it.
    if (RefreshTimeTracker) return;
    // A saved stamp is resumed; only an empty one starts a new period.
    if (SaveData().RefreshTimestamp.empty())
        SaveManager::SetEnergyTimestamp(Timer::AddSecondsTo("", static_cast<float>(TimeToRefill())));
    SetActive(TimerContainer, true);
    if (!EnergyManager::Infinite()) SetTextActive(RefreshTime, true);
    RefreshTimeTracker = std::make_unique<nest::TimeTracker>();
    RefreshTimeTracker->OnTimeExpired.AddWatched(RefreshTimeTracker->GetWatch(),
                                                 [this](int multi) { OnRefreshTimerExpired(multi); });
    // The tracker is stored before this call, which may raise expiry at once: the handler's Give
    // comes back into CheckEnergyTimer and must find it there, or a second tracker would be made.
    RefreshTimeTracker->CheckTimePassed(SaveData().RefreshTimestamp, static_cast<float>(TimeToRefill()));
}

void EnergyUI::OnRefreshTimerExpired(int multi) {
    int units = multi;
    const int room = EnergyLimit() - EnergyManager::Energy();
    // Each passed period is worth one unit, up to the limit: at 95 of 100, a multi of 8 gives 5.
    if (EnergyManager::Energy() + units > EnergyLimit()) units = room;
    EnergyManager::Give(units);
    SaveManager::Save(false, false);
    SaveManager::SetEnergyTimestamp(Timer::AddSecondsTo("", static_cast<float>(TimeToRefill())));
}

void EnergyUI::SetInfiniteEnergy(bool status) {
    if (status) {
        SetActive(Infinity, true);
        SetActive(TimerContainer, true);
        SetTextActive(InfiniteTime, true);
        if (Counter) Counter->ToggleText(false);
        SetTextActive(RefreshTime, false);
        // An extension arrives while a countdown runs, so the old tracker is retired and a new one
        // takes the later end.
        if (InfiniteTimeTracker) {
            InfiniteTimeTracker->KillTimer();
            retired_.push_back(std::move(InfiniteTimeTracker));
        }
        InfiniteTimeTracker = std::make_unique<nest::TimeTracker>();
        InfiniteTimeTracker->OnTimeExpired.AddWatched(InfiniteTimeTracker->GetWatch(),
                                                      [this](int) { OnInfiniteTimerExpired(); });
        InfiniteTimeTracker->CheckTimePassed(SaveData().InfiniteEnergyTimestamp,
                                             static_cast<float>(SaveData().InfiniteMaxTime));
        return;
    }
    SetActive(Infinity, false);
    SetTextActive(InfiniteTime, false);
    if (Counter) Counter->ToggleText(true);
    // Regeneration went on unseen during the infinite period; its label returns only if the
    // balance is still short of the limit.
    const bool regenerating = EnergyManager::Energy() < EnergyLimit();
    SetTextActive(RefreshTime, regenerating);
    if (!regenerating) SetActive(TimerContainer, false);
    if (InfiniteTimeTracker) {
        InfiniteTimeTracker->KillTimer();
        retired_.push_back(std::move(InfiniteTimeTracker));
    }
}

void EnergyUI::OnInfiniteTimerExpired() {
    // Goes through the manager so that the flag falls before CheckEnergyTimer reads it. Clearing
    // the stamp then keeps the next Start from turning infinite energy on again.
    EnergyManager::SetInfiniteEnergy(false);
    SaveManager::SetInfiniteEnergyTimestamp("", 0);
    CheckEnergyTimer(0, EnergyManager::Energy());
}

void EnergyUI::Update() {
    // Frees the retired trackers outside the handlers that dropped them.
    retired_.clear();
    const bool infinite = EnergyManager::Infinite();
    const TimeTracker* tracker = infinite ? InfiniteTimeTracker.get() : RefreshTimeTracker.get();
    const Handle<Text>& label = infinite ? InfiniteTime : RefreshTime;
    if (tracker && label && tracker->IsCounting()) label->text = FormatCountdown(tracker->SecondsToNext());
}

void EnergyUI::OnFocus(bool focused) {
    if (!focused) ScheduleEnergyNotification();
}

void EnergyUI::RegainedFocus() {
    // The saved end times are checked again, so time spent in the background counts as well.
    if (RefreshTimeTracker && RefreshTimeTracker->IsCounting())
        RefreshTimeTracker->CheckTimePassed(SaveData().RefreshTimestamp, static_cast<float>(TimeToRefill()));
    if (EnergyManager::Infinite() && InfiniteTimeTracker && InfiniteTimeTracker->IsCounting())
        InfiniteTimeTracker->CheckTimePassed(SaveData().InfiniteEnergyTimestamp,
                                             InfiniteTimeTracker->MaxTime);
}

void EnergyUI::ScheduleEnergyNotification() {
    const int balance = EnergyManager::Energy();
    if (balance >= kNotifyBelow) return;
    MobileNotifications* notifications = MobileNotifications::Registered();
    if (!notifications) return;
    // Counted in whole periods: at 40 of 100 with 120 seconds each, 60 periods make 7200 seconds,
    // two hours.
    const double seconds = static_cast<double>(TimeToRefill()) * (EnergyLimit() - balance);
    const DateTime fire = App::Current().GetClock().LocalNow().AddSeconds(seconds);
    if (SaveManager::IsEventBoard()) {
        const EventBoardData& data = EventBoardController::Instance().EventBoardData;
        notifications->SetupDeviceNotification(Strings::Get(data.EnergyFullTitle),
                                               Strings::Get(data.EnergyFullDesc), fire, kEventNotification);
    } else {
        notifications->SetupDeviceNotification(
            Strings::Get("ENERGY_FULL"), Strings::Get("TIME_TO_START_MERGING"), fire, kMainNotification);
    }
}

}  // namespace nest
