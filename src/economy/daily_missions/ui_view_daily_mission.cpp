/*
 * Keeps a day of missions running on the counters in the save. `Setup` starts the reset tracker,
 * draws a group when the save has none, and fills the rows and the meter. `CheckMissionCompletion`
 * compares counters with targets, owes coins for newly finished rows and queues their banners.
 * Once the queue is empty, the banner routine starts the milestone routine, which claims what the
 * meter has marked. When the tracker expires, the saved state is emptied and a new day is drawn.
 * The finished and reached flags live only in the view, so the silent first check has to rebuild
 * them.
 */
#include "economy/daily_missions/ui_view_daily_mission.h"

#include <algorithm>

#include "economy/daily_missions/daily_mission_meter.h"
#include "economy/daily_missions/mission_complete_ui.h"
#include "economy/daily_missions/mission_milestone_ui.h"
#include "economy/daily_missions/mission_ui.h"
#include "economy/levels/level_controller.h"
#include "economy/rewards/owed_rewards.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/data/random.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/timing/timer.h"
#include "online/clock/network_time.h"

namespace nest {

namespace {

/// The least age of tiers 1 to 4; younger characters keep the tier they have.
constexpr std::array<int, 4> kTierAges{13, 20, 33, 47};
/// How many of the pool's entries each day leaves out.
constexpr int kLeftOut = DailyMissionDesign::kPoolSize - UIViewDailyMission::kRows;
constexpr const char* kCompletedSuffix = " Completed!";

const DailyMissionDesign& Design() {
    return DailyMissionDesign::Main();
}

// Uses the tier stored with the day, not the current age, and clamps it so that a number out of
// range in the save still gives a valid index into `_target`.
int Tier() {
    return std::clamp(PersistentData::Data()._ageTier, 0, DailyMissionDesign::kTiers - 1);
}

int TargetOf(const MissionData& mission) {
    return mission._target[static_cast<std::size_t>(Tier())];
}

/// The pool entry of drawn row `row`; null when the day has no such row.
const MissionData* RowMission(int row) {
    // The group comes from the save, so both its length and its entries are checked before they
    // index anything; callers skip a row that gives null.
    const std::vector<int>& group = PersistentData::Data()._dailyMissionGroup;
    const std::vector<MissionData>& pool = Design()._dailyMissionSet._missions;
    if (row >= static_cast<int>(group.size())) return nullptr;
    const int at = group[static_cast<std::size_t>(row)];
    return at >= 0 && at < static_cast<int>(pool.size()) ? &pool[static_cast<std::size_t>(at)] : nullptr;
}

float SecondsToReset() {
    return static_cast<float>(NetworkTime::GetSecondsToDailyReset());
}

}  // namespace

void UIViewDailyMission::Init(UIController& uiController) {
    UIView::Init(uiController);
    if (_closeButton) _closeButton->OnClick.Add(*this, [] { Close(); });
}

void UIViewDailyMission::Start() {
    if (IsActive()) Setup();
}

bool UIViewDailyMission::HomeHasButton() {
    const UIViewHome* home = UIViewHome::Instance();
    return home && home->DailyMissionButton;
}

int UIViewDailyMission::LevelActive() {
    return Design()._levelActive;
}

bool UIViewDailyMission::IsActive() {
    return PersistentData::Data().CurrentTaskListId > LevelActive();
}

// Each type has its own counter, so two drawn missions of the same type advance together. A value
// outside the listed cases counts as 0.
int UIViewDailyMission::GetMissionProgress(MissionData::MissionType type) {
    const PlayerData& save = PersistentData::Data();
    switch (type) {
        case MissionData::MissionType::MergeItems:
            return save._mergeItems;
        case MissionData::MissionType::GenerateItems:
            return save._generateItems;
        case MissionData::MissionType::CompleteTasks:
            return save._completeTasks;
        case MissionData::MissionType::SpendEnergy:
            return save._spendEnergy;
        case MissionData::MissionType::SpendStars:
            return save._spendStars;
        case MissionData::MissionType::WatchRVs:
            return save._watchRVs;
        case MissionData::MissionType::UseBooster:
            return save._useBooster;
        case MissionData::MissionType::MergeLevel:
            return save._mergeLevels;
    }
    return 0;
}

int UIViewDailyMission::GetMergeLevel() {
    // Depends on the saved tier, so the level holds until the next draw: tier 0 gives 5 and tier 4
    // gives 9.
    return PersistentData::Data()._ageTier + 5;
}

// A group index past the end of the list falls back to the last group. The design must hold at
// least one reward group.
MergeType UIViewDailyMission::GetRewardType(int num) {
    const std::vector<MissionRewardData>& groups = Design()._dailyMissionSet._missionRewards;
    const int at =
        std::clamp(PersistentData::Data()._missionRewardGroup, 0, static_cast<int>(groups.size()) - 1);
    const MissionRewardData& group = groups[static_cast<std::size_t>(at)];
    switch (num) {
        case 0:
            return group._stars;
        case 1:
            return group._boosters;
        case 2:
            return group._chest;
        case 3:
            return group._gems;
        default:
            return MergeType::None;
    }
}

void UIViewDailyMission::MarkMilestoneReached(int num) {
    UIViewDailyMission* view = Instance();
    if (view && num >= 0 && num < MilestoneReward::kMilestones)
        view->_milestoneReward[static_cast<std::size_t>(num)] = true;
}

// The order matters. The tracker can raise a reset that empties and redraws the day, so it runs
// before the group and rows are read. `CheckRows(true)` fills the meter, and only then can the
// claim count the milestones that the meter has marked.
void UIViewDailyMission::Setup() {
    StartTracker();
    SetupMissionGroup();
    // A reset raised at once by the tracker has drawn a new day and built the meter for it already.
    if (_progressMeter && !_progressMeter->HasRewards()) _progressMeter->SetupRewards();
    Refresh();
    CheckRows(true);
    ClaimOwedMilestones();
}

void UIViewDailyMission::StartTracker() {
    PlayerData& save = PersistentData::Data();
    if (save.DailyMissionTimestamp.empty()) {
        save.DailyMissionTimestamp = Timer::AddSecondsTo("", SecondsToReset());
        PersistentData::Save(false, false);
    }
    // `OnTimerExpired` calls this from inside the old tracker's own raise. Destroying that tracker
    // here would free an object whose call is still on the stack, so it is parked until the next
    // `Update`.
    if (TimeTracker) {
        TimeTracker->KillTimer();
        retired_.push_back(std::move(TimeTracker));
    }
    TimeTracker = std::make_unique<nest::TimeTracker>();
    TimeTracker->OnTimeExpired.AddWatched(TimeTracker->GetWatch(), [this](int) { OnTimerExpired(); });
    if (SceneController* scenes = SceneController::Registered()) {
        // Every `Setup` and every reset comes through here; without the removal, focus listeners
        // would pile up, one for each call.
        scenes->OnGameFocus.RemoveOwner(*this);
        scenes->OnGameFocus.Add(*this, [this](bool focused) { OnFocus(focused); });
    }
    // Read again: a reset raised at once re-stamps the save from inside this call.
    TimeTracker->CheckTimePassed(PersistentData::Data().DailyMissionTimestamp, SecondsToReset());
}

void UIViewDailyMission::OnFocus(bool focused) {
    // The reset may have passed while the app was in the background, so regaining focus compares
    // the times again and can raise the reset at once.
    if (!focused || !TimeTracker || !TimeTracker->IsCounting()) return;
    TimeTracker->CheckTimePassed(PersistentData::Data().DailyMissionTimestamp, SecondsToReset());
}

// Clearing comes first because `StartTracker` stamps a new time only when the timestamp is empty,
// and `SetupMissionGroup` draws only when the group is empty.
void UIViewDailyMission::OnTimerExpired() {
    ClearMissionProgress();
    _completeMissions.fill(false);
    _milestoneReward.fill(false);
    // Yesterday's milestones are not paid from today's group; banners already queued keep their coins.
    milestoneRoutine_.Stop();
    StartTracker();
    PersistentData::Save(false, false);
    SetupMissionGroup();
    // The new day's rows, meter and check marks, not yesterday's.
    if (_progressMeter) _progressMeter->SetupRewards();
    Refresh();
    if (_progressMeter) _progressMeter->FillMeter(CheckCompletion());
}

void UIViewDailyMission::SetupMissionGroup() {
    PlayerData& save = PersistentData::Data();
    if (!save._dailyMissionGroup.empty()) return;
    const int age = LevelController::GetAge();
    // Runs from the highest tier down, so the first threshold met wins: age 35 fails 47, meets 33
    // and gives tier 3. Below 13 nothing is written.
    for (int tier = static_cast<int>(kTierAges.size()); tier >= 1; --tier)
        if (age >= kTierAges[static_cast<std::size_t>(tier - 1)]) {
            save._ageTier = tier;
            break;
        }
    // Starts with every pool index and removes `kLeftOut` of them at random. That leaves `kRows`
    // different indices in ascending order, so no entry is drawn twice in a day.
    std::vector<int> pool(DailyMissionDesign::kPoolSize);
    for (int i = 0; i < DailyMissionDesign::kPoolSize; ++i) pool[static_cast<std::size_t>(i)] = i;
    Random& random = App::Current().GetRandom();
    for (int i = 0; i < kLeftOut; ++i)
        pool.erase(pool.begin() + random.Range(0, static_cast<int>(pool.size())));
    save._dailyMissionGroup = pool;
    save._missionRewardGroup =
        random.Range(0, static_cast<int>(Design()._dailyMissionSet._missionRewards.size()));
    PersistentData::Save(false, false);
}

// Empties the mission state in the save, the claimed count included, and writes it. The view's
// flags are not touched here; `OnTimerExpired` clears them itself.
void UIViewDailyMission::ClearMissionProgress() {
    PlayerData& save = PersistentData::Data();
    save._mergeItems = save._generateItems = save._spendEnergy = save._spendStars = 0;
    save._completeTasks = save._watchRVs = save._useBooster = save._mergeLevels = 0;
    save._ageTier = save._missionRewardGroup = save._milestonesClaimed = 0;
    save._dailyMissionGroup.clear();
    save.DailyMissionTimestamp.clear();
    PersistentData::Save(false, false);
}

void UIViewDailyMission::Refresh() {
    for (int row = 0; row < kRows; ++row) {
        MissionUI* ui = _mission[static_cast<std::size_t>(row)].Get();
        const MissionData* mission = RowMission(row);
        if (!ui || !mission) continue;
        ui->Setup(Strings::Get(mission->_title), TargetOf(*mission), mission->_icon,
                  GetMissionProgress(mission->_missionType), mission->_missionType);
        ui->GetObject().SetActive(true);
    }
    if (MissionUI* ui = _RVMission.Get()) {
        const MissionData& video = Design()._RVMissionData;
        ui->Setup(Strings::Get(video._title), TargetOf(video), video._icon, PersistentData::Data()._watchRVs,
                  video._missionType);
        ui->GetObject().SetActive(true);
    }
}

// Counts from the counters and not from `_completeMissions`, so it does not depend on `CheckRows`
// having run. A counter at 25 of 20 is still one finished row.
int UIViewDailyMission::CheckCompletion() const {
    int done = 0;
    for (int row = 0; row < kRows; ++row)
        if (const MissionData* mission = RowMission(row))
            if (GetMissionProgress(mission->_missionType) >= TargetOf(*mission)) ++done;
    if (PersistentData::Data()._watchRVs >= TargetOf(Design()._RVMissionData)) ++done;
    return done;
}

void UIViewDailyMission::CheckMissionCompletion(bool firstCheck) {
    if (UIViewDailyMission* view = Instance()) view->CheckRows(firstCheck);
}

void UIViewDailyMission::CheckRows(bool firstCheck) {
    if (!IsActive()) {
        ClearMissionProgress();
        return;
    }
    std::vector<Queued> queue;
    const auto check = [&](int flag, const MissionData& mission, int progress) {
        bool& done = _completeMissions[static_cast<std::size_t>(flag)];
        // The flag makes a row pay once: with a target of 20, the check at 20 sets it and goes on,
        // and the check at 21 stops here.
        if (progress < TargetOf(mission) || done) return;
        done = true;
        // A row already finished when the day is set up is only flagged, so opening the home
        // screen again does not pay it again.
        if (firstCheck) return;
        // Owed now, so that the save the caller writes next keeps the coins of a banner not yet shown.
        const int coins = OwedRewards::Owe(MergeType::Coins, MissionCompleteUI::kCoins, kCoinSource, "");
        queue.push_back({Strings::Get(mission._title) + kCompletedSuffix, mission._icon, coins});
    };
    for (int row = 0; row < kRows; ++row)
        if (const MissionData* mission = RowMission(row))
            check(row, *mission, GetMissionProgress(mission->_missionType));
    check(kRVRow, Design()._RVMissionData, PersistentData::Data()._watchRVs);
    if (!queue.empty()) {
        // Banners found while others show wait their turn behind them.
        pending_.insert(pending_.end(), queue.begin(), queue.end());
        // A running routine loops until `pending_` is empty and so reaches the new entries too; a
        // second one would show and erase the same entries.
        if (!bannerRoutine_.Running())
            bannerRoutine_ = StartRoutine(ShowBanners(Handle<UIViewDailyMission>(this)));
    }
    if (_progressMeter) _progressMeter->FillMeter(CheckCompletion());
}

// Only the number of marks is used: 3 reached with 1 claimed leaves two to pay, and
// `ShowMilestones` asks the meter for reward 1, then 2.
int UIViewDailyMission::ReachedMilestones() const {
    return static_cast<int>(std::count(_milestoneReward.begin(), _milestoneReward.end(), true));
}

void UIViewDailyMission::ClaimOwedMilestones() {
    // The banner routine starts the milestones itself when it ends, and two milestone routines at
    // once would advance the same claimed count.
    if (bannerRoutine_.Running() || milestoneRoutine_.Running()) return;
    if (!_progressMeter || !_progressMeter->HasRewards()) return;
    const int count = ReachedMilestones();
    if (PersistentData::Data()._milestonesClaimed < count)
        milestoneRoutine_ = StartRoutine(ShowMilestones(Handle<UIViewDailyMission>(this), count));
}

// Static and given a handle because the view can be destroyed during a wait; `self` is tested
// after each wait before any member is used.
Routine<> UIViewDailyMission::ShowBanners(Handle<UIViewDailyMission> self) {
    while (self && !self->pending_.empty()) {
        const Queued first = self->pending_.front();
        if (self->_missionCompleteUI)
            self->_missionCompleteUI->Show(first.title, first.icon, first.owedCoins);
        else
            OwedRewards::Pay(first.owedCoins);
        co_await Seconds(kBannerSeconds);
        if (!self) co_return;
        // Removed only when its time is up. `CheckRows` appends at the back, so the front is still
        // the banner just shown.
        self->pending_.erase(self->pending_.begin());
    }
    if (!self) co_return;
    const int count = self->ReachedMilestones();
    if (PersistentData::Data()._milestonesClaimed < count && !self->milestoneRoutine_.Running())
        self->milestoneRoutine_ = self->StartRoutine(ShowMilestones(self, count));
}

// With 1 claimed and `count` at 3 it makes two passes, each followed by a wait of 3 seconds. The
// claimed count rises on each pass whatever the reward holds, which lets the loop end.
Routine<> UIViewDailyMission::ShowMilestones(Handle<UIViewDailyMission> self, int count) {
    while (self && PersistentData::Data()._milestonesClaimed < count) {
        PlayerData& save = PersistentData::Data();
        const MilestoneReward reward = self->_progressMeter
                                           ? self->_progressMeter->GetNextReward(save._milestonesClaimed)
                                           : MilestoneReward{};
        // Owed in the write that claims the milestone: the pieces go onto the stack a moment later.
        std::vector<int> pieces;
        for (int i = 0; i < reward._amount; ++i)
            pieces.push_back(OwedRewards::OwePiece(reward._type, reward._level, "", kMilestoneSource));
        save._milestonesClaimed += 1;
        PersistentData::Save(false, false);
        if (self->_milestoneCompleteUI)
            self->_milestoneCompleteUI->Show(reward._type, reward._level, reward._amount, std::move(pieces));
        else
            for (int id : pieces) OwedRewards::Pay(id);
        co_await Seconds(kMilestoneSeconds);
    }
}

void UIViewDailyMission::Update() {
    // Stands before the early return so that parked trackers are freed even while missions are
    // inactive.
    retired_.clear();
    if (!IsActive() || !TimeTracker || !TimeTracker->IsCounting()) return;
    // One second is added, so 59 seconds left read as 60 and the last moment reads as 1, not 0.
    const std::string left = UIController::FormatTime(static_cast<float>(TimeTracker->SecondsToNext()) + 1);
    if (TimerText) TimerText->text = left;
    if (ButtonTimerText) ButtonTimerText->text = left;
}

// Opening brings rows and meter up to date but owes no coins and queues no banners; `CheckRows`
// does that.
void UIViewDailyMission::OnOpen() {
    if (!IsActive()) {
        ClearMissionProgress();
    } else {
        Refresh();
        if (_progressMeter) _progressMeter->FillMeter(CheckCompletion());
    }
    if (Frame.panel) PlayPopupOpen(Frame);
    UIView::OnOpen();
}

}  // namespace nest
