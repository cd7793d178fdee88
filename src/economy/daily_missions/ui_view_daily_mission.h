#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "economy/daily_missions/milestone_reward.h"
#include "economy/daily_missions/mission_data.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "foundation/framework/ui_view.h"
#include "foundation/kit/popup_frame.h"
#include "foundation/timing/time_tracker.h"

namespace nest {

class Button;
class DailyMissionMeter;
class MissionCompleteUI;
class MissionMilestoneUI;
class MissionUI;
class Text;

/// The daily missions: each day five missions drawn from the pool and the video mission, counted by
/// the main save's counters, paying coins per mission and pieces at four milestones, and drawn anew
/// at the daily reset.
class UIViewDailyMission : public UIView<UIViewDailyMission> {
public:
    static constexpr int kRows = 5;
    /// The video row's place among the row flags.
    static constexpr int kRVRow = kRows;
    static constexpr float kBannerSeconds = 3.0f;
    static constexpr float kMilestoneSeconds = 3.0f;
    static constexpr const char* kMilestoneSource = "daily mission reward";
    static constexpr const char* kCoinSource = "task";

    Handle<Button> _closeButton;
    std::array<Handle<MissionUI>, kRows> _mission;
    Handle<MissionUI> _RVMission;
    Handle<DailyMissionMeter> _progressMeter;
    Handle<MissionCompleteUI> _missionCompleteUI;
    Handle<MissionMilestoneUI> _milestoneCompleteUI;
    Handle<Text> TimerText;
    /// The countdown on the home screen's missions button.
    Handle<Text> ButtonTimerText;
    PopupFrame Frame;
    std::unique_ptr<nest::TimeTracker> TimeTracker;

    /// Builds the day (drawing it when none is drawn) and the rows; the home screen calls it each
    /// time it opens while missions are active.
    void Setup();
    /// Evaluates the rows, queues banners for newly finished ones (not on the silent first check) and
    /// fills the meter. Missing screen: nothing.
    static void CheckMissionCompletion(bool firstCheck);
    /// Whether the home screen has its missions button, so that counting raisers evaluate missions.
    static bool HomeHasButton();
    /// Missions run once the player's level index is above the design's `_levelActive`.
    static bool IsActive();
    static int LevelActive();
    static int GetMissionProgress(MissionData::MissionType type);
    /// The 0-based level whose merges the merge-level mission counts.
    static int GetMergeLevel();
    /// Finished rows, the video row included (0 to 6).
    int CheckCompletion() const;
    /// Milestone `num`'s piece kind in the day's reward group; `None` above 3.
    static MergeType GetRewardType(int num);
    /// Set by the meter as it reaches a milestone.
    static void MarkMilestoneReached(int num);
    void SetupMissionGroup();
    void ClearMissionProgress();
    /// Every row set up again with the current counters.
    void Refresh();

    void Init(UIController& uiController) override;

protected:
    void Start() override;
    void Update() override;
    void OnOpen() override;

private:
    struct Queued {
        std::string title;
        std::string icon;
        int owedCoins = 0;
    };

    void CheckRows(bool firstCheck);
    void StartTracker();
    void OnTimerExpired();
    void OnFocus(bool focused);
    int ReachedMilestones() const;
    /// Starts the milestone routine for milestones reached and not yet claimed, unless one runs.
    void ClaimOwedMilestones();
    static Routine<> ShowBanners(Handle<UIViewDailyMission> self);
    static Routine<> ShowMilestones(Handle<UIViewDailyMission> self, int count);

    /// Rows 0 to 4 and the video row at 5: finished today and its banner queued.
    std::array<bool, kRows + 1> _completeMissions{};
    /// Milestones reached today.
    std::array<bool, MilestoneReward::kMilestones> _milestoneReward{};
    /// Finished rows whose banners wait, the one showing first.
    std::vector<Queued> pending_;
    RoutineHandle bannerRoutine_;
    RoutineHandle milestoneRoutine_;
    /// Trackers replaced from inside their own raise, dropped at the next frame.
    std::vector<std::unique_ptr<nest::TimeTracker>> retired_;
};

}  // namespace nest
