/*
 * Keeps the vacation upgrades in step with the saved purchases and goal counts. Setup copies the
 * upgrade list from the set, so the room must be loaded before it; the status pass then applies
 * purchases, opens upgrades, hands out tags and creates absent trackers and goals. Separately,
 * merges on the board add to the tracker of their key from Start on. Trackers and goals are two
 * saved lists: a tracker holds the count so far, a goal the amount to reach.
 */
#include "home/vacation/vacation_upgrade_controller.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "board/grid/board.h"
#include "board/merge/piece_data.h"
#include "board/pieces/board_piece.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"
#include "home/album/ui_view_album.h"
#include "home/vacation/ui_view_visit_vacation.h"
#include "home/vacation/vacation_controller.h"
#include "home/vacation/vacation_goal_prereq.h"
#include "home/vacation/vacation_set.h"
#include "home/vacation/vacation_upgrade_data.h"
#include "home/vacation/vacation_upgrade_tag.h"

namespace nest {

namespace {

std::string Describe(const std::vector<VacationGoalPrereqData>& list) {
    std::string text;
    for (const VacationGoalPrereqData& record : list)
        text += fmt::format("{}: {}, ", record.name, record.amount);
    return text;
}

void EraseKey(std::vector<VacationGoalPrereqData>& list, const VacationGoalPrereqData& key) {
    // Drops every record that matches the key, so duplicates go together.
    std::erase_if(list, [&key](const VacationGoalPrereqData& record) { return key.Equals(&record); });
}

bool PreReqsBought(const VacationUpgradeData& data) {
    // An upgrade with no prerequisites passes at once, because all_of is true for an empty list.
    return std::all_of(data.PreReqs.begin(), data.PreReqs.end(),
                       [](int place) { return SaveManager::CheckVacationUpgradeUnlocked(place); });
}

}  // namespace

void VacationUpgradeController::Start() {
    // For as long as the game runs, visited or not.
    if (Board* board = Board::Registered())
        board->OnMergePiece.Add(*this, [this](BoardPiece& piece) { AddMergeItemToGoalPrereqs(piece); });
}

void VacationUpgradeController::Setup() {
    VacationSet* set = VacationController::Instance().vacationSet.Get();
    // This is a copy: upgrades the set gains later are not seen until the next Setup. Without a
    // set the list is empty and the status pass has no upgrade to handle.
    _vacationUpgradeList = set ? set->vacationUpgrades : std::vector<Handle<VacationUpgradeData>>{};
    CheckVacationUpgradeStatus();
    LogGoals();
}

void VacationUpgradeController::CheckVacationUpgradeStatus() {
    std::string bought;
    for (int place : PersistentData::Data().purchasedVacationUpgrades) bought += fmt::format("{} ", place);
    LogInfo("VACATION_LOG: Player data has upgrades: {}", bought);
    for (std::size_t i = 0; i < _vacationUpgradeList.size(); ++i) {
        VacationUpgradeData* data = _vacationUpgradeList[i].Get();
        if (!data) continue;
        // The index is the upgrade's place in the save, so this list must keep the set's order,
        // including entries whose handle is empty.
        const bool purchased = SaveManager::CheckVacationUpgradeUnlocked(static_cast<int>(i));
        data->Setup(purchased);
        // Bought upgrades stop here and get no tag or goal; those still waiting for a prerequisite
        // do too, with PreReqsMet left as it was.
        if (purchased || !PreReqsBought(*data)) continue;
        data->PreReqsMet = true;
        if (!data->vacationTag) {
            UIViewVisitVacation* view = UIViewVisitVacation::Instance();
            VacationUpgradeTag* tag = view ? view->GetVacationUpgradeTag() : nullptr;
            // Without the visit screen no tag can be had. The upgrade already counts as open, and
            // the next pass tries again for the tag.
            if (!tag) continue;
            data->vacationTag = Handle<VacationUpgradeTag>(tag);
            tag->Setup(*data);
        } else {
            // A purchase of an upgrade of the same key took the shared tracker away.
            EnsureGoal(*data);
        }
        // Checked on every pass, so a tag given earlier also picks up counts made on the board
        // since then.
        if (data->goalPrereq)
            data->vacationTag->SetGoalMet(data->goalPrereq->prereqData.CheckGoalPrereqMet());
    }
    if (UIViewVisitVacation* view = UIViewVisitVacation::Instance()) view->RefreshLessonButton();
}

void VacationUpgradeController::EnsureGoal(VacationUpgradeData& data) {
    if (!data.goalPrereq) return;
    // Must come before the lookups, which go by prereqData. A record that exists is left alone, so
    // repeated calls never reset a count.
    data.goalPrereq->SetUpData();
    const VacationGoalPrereqData& key = data.goalPrereq->prereqData;
    // Tracker and goal are tested separately because one can exist without the other:
    // ClearVacationSaves empties only the trackers.
    if (!key.GetTracker()) AddNewTracker(key);
    if (!key.GetGoal()) AddNewGoal(key);
}

void VacationUpgradeController::PurchaseVacationUpgrade(VacationUpgradeData& data) {
    const VacationSet* set = VacationController::Instance().vacationSet.Get();
    // The save comes first, then the flag, then the event, so listeners find both up to date. This
    // method does not itself show the bought object or open dependent upgrades;
    // CheckVacationUpgradeStatus does that.
    SaveManager::AddVacationUpgradeSave(set ? set->GetPlaceInList(data) : -1, true);
    data.Unlocked = true;
    if (OnUpgradePurchased.HasListeners()) OnUpgradePurchased(data);
}

void VacationUpgradeController::AddToGoalPrereqs(const VacationGoalPrereqData& prereq) {
    VacationGoalPrereqData* tracker = prereq.GetTracker();
    if (!tracker) return;
    const VacationGoalPrereqData* goal = prereq.GetGoal();
    LogInfo("VACATION_LOG: Adding {} to {} in goalPrereqtTrackerList", prereq.amount, tracker->name);
    // Here the amount of prereq is a step, not a target. It is added before the goal is tested, so
    // the event that reaches the goal also announces it: with a goal of 5 and a count of 4, one
    // merge gives 5 and tells, and the next gives 6 and stays silent.
    tracker->amount += prereq.amount;
    // Told once, and written with the count; the tracker keeps counting after the goal is met.
    const bool tell = goal && goal->CheckGoalPrereqMet() && !tracker->notificationShown;
    if (tell) tracker->notificationShown = true;
    PersistentData::Save(false, false);
    LogTrackers();
    if (!tell) return;
    // The event board's scene has no album; the marks show when the main scene's album is next built.
    if (UIViewAlbum* album = UIViewAlbum::Instance()) {
        album->ToggleVacationRewardNotify(true);
        album->ToggleVacationVisitRewardNotify(true);
        album->ShowNotification();
    }
}

void VacationUpgradeController::AddNewTracker(const VacationGoalPrereqData& prereq) {
    // Does not look for an existing record; EnsureGoal does that first. The count starts at 0
    // whatever amount prereq asks for, so play from before the tracker existed is not included.
    // Adding can move the list's records, so pointers into it must not be kept across this call.
    PersistentData::Data().vacationGoalPrereqTrackersList.push_back({.name = prereq.name,
                                                                     .amount = 0,
                                                                     .category = prereq.category,
                                                                     .mergeType = prereq.mergeType,
                                                                     .level = prereq.level});
    PersistentData::Save(false, false);
}

void VacationUpgradeController::AddNewGoal(const VacationGoalPrereqData& prereq) {
    // Unlike the tracker, the goal takes the amount of prereq, as the target to reach. It makes no
    // duplicate check either.
    PersistentData::Data().vacationGoalPrereqsList.push_back({.name = prereq.name,
                                                              .amount = prereq.amount,
                                                              .category = prereq.category,
                                                              .mergeType = prereq.mergeType,
                                                              .level = prereq.level});
    PersistentData::Save(false, false);
}

void VacationUpgradeController::RemovePrereq(const VacationGoalPrereqData& prereq) {
    LogInfo("VACATION_LOG: About to remove prereq");
    LogGoals();
    PlayerData& data = PersistentData::Data();
    // Both records go, so another open upgrade of the same key loses its count: the next status
    // pass gives it a new tracker at 0 and a goal with its own amount.
    EraseKey(data.vacationGoalPrereqTrackersList, prereq);
    EraseKey(data.vacationGoalPrereqsList, prereq);
    PersistentData::Save(false, false);
    LogInfo("VACATION_LOG: removed prereq");
    LogGoals();
}

void VacationUpgradeController::AddMergeItemToGoalPrereqs(BoardPiece& piece) {
    // Each merge is offered as a step of 1, and AddToGoalPrereqs drops it when no tracker has this
    // key. A piece without data counts as type None.
    AddToGoalPrereqs({.name = "MergeItem",
                      .amount = 1,
                      .category = VacationGoalPrereqCategory::MergeItem,
                      .mergeType = piece.Data ? piece.Data->Type : MergeType::None,
                      .level = piece.Level});
}

void VacationUpgradeController::ClearVacationSaves() {
    PlayerData& data = PersistentData::Data();
    data.purchasedVacationUpgrades.clear();
    // Because the goals stay, the next status pass makes trackers from 0 but keeps the stored
    // amounts. Live upgrades keep their Unlocked flag and visibility until that pass.
    data.vacationGoalPrereqTrackersList.clear();
    PersistentData::Save(false, false);
    LogInfo("VACATION_LOG: cleared the purchases and the trackers");
}

void VacationUpgradeController::LogGoals() {
    LogInfo("VACATION_LOG: vacation goal prereqs now have: {}",
            Describe(PersistentData::Data().vacationGoalPrereqsList));
}

void VacationUpgradeController::LogTrackers() {
    LogInfo("VACATION_LOG: vacation goal prereqs trackers now have: {}",
            Describe(PersistentData::Data().vacationGoalPrereqTrackersList));
}

}  // namespace nest
