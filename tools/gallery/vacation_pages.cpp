/*
 * Stages the vacation home by preparing a player's save data, building the main scene on it and
 * then driving the real controllers through delayed calls. The visit pages share one path, which
 * unlocks and opens the vacation and then runs an optional follow-up that shows a quest panel or
 * the milestone. The album page takes a shorter path and never opens the visit. Save data must be
 * filled before the scene is built, while controllers and views are reached only inside the
 * delayed calls.
 */
#include "tools/gallery/vacation_pages.h"

#include <functional>

#include "app/scenes/main_scene.h"
#include "board/merge/catalogue.h"
#include "economy/wallets/currency_manager.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/scene.h"
#include "engine/tween/tweens.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "home/album/ui_view_album.h"
#include "home/vacation/ui_view_vacation.h"
#include "home/vacation/ui_view_visit_vacation.h"
#include "home/vacation/vacation_controller.h"
#include "home/vacation/vacation_goal_prereq.h"
#include "home/vacation/vacation_set.h"
#include "home/vacation/vacation_upgrade_controller.h"
#include "home/vacation/vacation_upgrade_data.h"
#include "home/vacation/vacation_upgrade_progress.h"
#include "home/vacation/vacation_upgrade_tag.h"
#include "tools/drive/tutorials_done.h"

namespace nest {

namespace {
/// Once the scene has started and shown the home.
constexpr float kVisitDelay = 0.1f;
/// Once the iris has shown the vacation home.
constexpr float kPanelDelay = 1.5f;
constexpr int kGems = 40;
constexpr int kBought = 3;

/// A player past the opening lessons, with three of the vacation home's upgrades bought.
PlayerData& LoadPlayer(App& app) {
    Strings::LoadTables(app.GetAssets().ContentDir() / "text" / "files.json");
    PersistentData::Load();
    Catalogue::Load();
    PlayerData& data = PersistentData::Data();
    CountTutorialsDone(data, nullptr);
    // With kBought at 3 this appends places 0, 1 and 2. The milestone page carries on from place
    // 3, so both loops must use the same constant.
    for (int place = 0; place < kBought; ++place) data.purchasedVacationUpgrades.push_back(place);
    return data;
}

/// That player visiting the vacation home, then `after` once it shows.
void BuildVisit(Scene& scene, std::function<void()> after = {}) {
    App& app = scene.GetApp();
    PlayerData& data = LoadPlayer(app);
    data.CurrentTaskListId = 4;
    data.Gems = kGems;
    BuildMainScene(scene);
    // The callback outlives this function, so it holds its own copy of `after`, while `app` is
    // held by reference and must still exist when the call runs.
    app.GetTweens().DelayedCall(kVisitDelay, [&app, after] {
        VacationController::Instance().UnlockVacation();
        VacationController::Instance().OpenVacation();
        // Counted from the opening, not from the build: the follow-up comes about 1.6 seconds in,
        // 0.1 plus 1.5.
        if (after) app.GetTweens().DelayedCall(kPanelDelay, after);
    });
}

/// The first open upgrade, its goal counted to `share` of its amount.
void ShowFirstOpen(float share) {
    VacationController& controller = VacationController::Instance();
    for (const Handle<VacationUpgradeData>& upgrade : controller.vacationSet->vacationUpgrades) {
        // An upgrade needs a tag to attach the panel to and a goal to count, so entries lacking
        // either are passed over, as are empty handles and unlocked ones.
        if (!upgrade || !upgrade->vacationTag || upgrade->Unlocked || !upgrade->goalPrereq) continue;
        const VacationGoalPrereqData& key = upgrade->goalPrereq->prereqData;
        // The key fields are copied from the goal itself so that the added progress matches it.
        // For an amount of 10, a share of 0.4 adds 4 and a share of 1.2 adds 12.
        VacationUpgradeController::AddToGoalPrereqs({.name = key.name,
                                                     .amount = key.amount * share,
                                                     .category = key.category,
                                                     .mergeType = key.mergeType,
                                                     .level = key.level});
        UIViewVisitVacation::Instance()->ShowQuestPanel(*upgrade, upgrade->vacationTag.Get());
        return;
    }
}
}  // namespace

void BuildVacationVisitPage(Scene& scene) {
    BuildVisit(scene);
}

void BuildVacationQuestGoalPage(Scene& scene) {
    BuildVisit(scene, [] { ShowFirstOpen(0.4f); });
}

void BuildVacationQuestReadyPage(Scene& scene) {
    // A share above 1 carries the count past the full amount, so the goal is met with some to
    // spare.
    BuildVisit(scene, [] { ShowFirstOpen(1.2f); });
}

void BuildVacationMilestonePage(Scene& scene) {
    BuildVisit(scene, [] {
        PlayerData& data = PersistentData::Data();
        // Fills the list from the place after those already bought; a milestone of 10 would add
        // places 3 to 9.
        for (int place = kBought; place < VacationUpgradeProgress::FIRST_MILESTONE_TASKS; ++place)
            data.purchasedVacationUpgrades.push_back(place);
        // The list was changed directly, so the bar is told to update.
        UIViewVisitVacation::Instance()->_progressBar->UpdateUpgradeProgress();
    });
}

void BuildVacationTabPage(Scene& scene) {
    App& app = scene.GetApp();
    LoadPlayer(app);
    BuildMainScene(scene);
    app.GetTweens().DelayedCall(kVisitDelay, [] {
        // Set before the album opens, so the tab is built with the vacation already unlocked.
        VacationController::Instance().saveData->unlocked = true;
        UIViewAlbum::Open();
        UIViewAlbum::Instance()->OpenTab(BookTabs::Vacation);
    });
}

}  // namespace nest
