/*
 * Pushes the experiment values and the task lists into the controllers when a game scene starts,
 * then connects the scene's events to ads and the review prompt. The values are written straight
 * into other objects' fields and overwrite what those held, such as the interstitial delay AdMgr
 * took from its rules. At each level up the delay is worked out again, as the player's progress
 * can change it.
 */
#include "online/ab/ab_data.h"

#include "board/grid/board.h"
#include "board/merge/merge_piece_controller.h"
#include "board/pieces/board_piece.h"
#include "economy/levels/level_controller.h"
#include "economy/tasks/task_controller.h"
#include "events/event_board/event_board_controller.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"
#include "home/upgrades/upgrade_data.h"
#include "online/ab/max_ab_config.h"
#include "online/ads/ad_mgr.h"
#include "online/review/review_controller.h"

namespace nest {

void ABData::Start() {
    LevelController::Instance().OnLevelUp.Add(*this, [] { CheckAdFreq(); });
    SetGameValues();
    ConnectGameSceneListeners();
}

void ABData::SetGameValues() {
    TaskController& tasks = TaskController::Instance();
    if (SaveManager::IsEventBoard())
        tasks.TaskLists = EventBoardController::Instance().EventBoardData.TaskList;
    else
        tasks.TaskLists = MainGroupData.TaskList;
    CheckAdFreq();
    SetRVGroup();
    LogInfo("Set Game Values");
}

// Starts from the A/B timer at every call, so the doubling never piles up: 45 becomes 90, and a
// second call gives 90 again.
void ABData::CheckAdFreq() {
    const ABVariables& vars = MaxABConfig::Variables();
    AdMgr& ads = AdMgr::Instance();
    ads.InterAdDelay = vars.InterTimer;
    if (vars.InterDelayAdGroup == 1 &&
        PersistentData::Data().CurrentTaskListId >= AdRules::Get().InterDoublingTaskList)
        ads.InterAdDelay *= 2;
}

void ABData::SetRVGroup() {
    const AdRules& rules = AdRules::Get();
    // Group 0 is the one special case; any other number gets the RVGroupOther values.
    const RVGroupValues& values =
        MaxABConfig::Variables().RVGroup != 0 ? rules.RVGroupOther : rules.RVGroupZero;
    MergePieceController& merge = MergePieceController::Instance();
    merge.BubbleData.BubbleTime = values.BubbleTime;
    merge.BubbleData.MinsToRVBubble = values.MinsToRVBubble;
    merge.GeneratorRVRefill = values.GeneratorRVRefill;
}

void ABData::ShowMergeInter(const BoardPiece& piece) {
    // These tests only filter the merge; ShowInterstitial still applies its own checks of
    // purchase, progress and cooldown.
    if (MaxABConfig::Variables().MergeInter == 0) return;
    if (piece.Level < AdRules::Get().MergeInterMinLevel) return;
    AdMgr::Instance().ShowInterstitial();
}

void ABData::ConnectGameSceneListeners() {
    // Made at every start of a game scene, whose board, task controller and home screen are new; the
    // subscriptions end with this component, so none is ever doubled.
    Board::Instance().OnMergePiece.Add(*this, [](BoardPiece& piece) { ShowMergeInter(piece); });
    TaskController::Instance().OnTaskCompleted.Add(
        *this, [](const TaskData& task) { AdMgr::Instance().TriggerInterAd(task); });
    // Without a home screen there is no review listener for this scene, while the two above are
    // connected regardless.
    if (UIViewHome* home = UIViewHome::Instance())
        home->OnPremiumUpgradeConfirm.Add(
            *this, [](const UpgradeData& data) { ReviewController::Instance().UpgradeShowReview(data); });
}

}  // namespace nest
