/*
 * Answers which level the player is on and carries out the move to the next. The queries rest on
 * the level list, read and checked once per app, and on the index in the save. LevelUp pays the
 * finished level, advances the index, rebuilds the tasks, raises the event and starts NewRoom, a
 * routine that goes through loading cover, room, dialog and offer before it reopens the home view.
 * StartLevelUp hides home controls that NewRoom turns back on at its end.
 */
#include "economy/levels/level_controller.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "board/merge/catalogue.h"
#include "board/merge/piece_data.h"
#include "economy/rewards/reward_controller.h"
#include "economy/task_cards/board_task_view.h"
#include "economy/tasks/task_controller.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "foundation/design/design_file.h"
#include "foundation/dialogs/ui_view_dialog.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/scenes/loading_ui.h"
#include "foundation/scenes/scene_controller.h"
#include "home/character/player_holder.h"
#include "home/daydream/day_dream_controller.h"
#include "home/sets/home_set.h"
#include "home/upgrades/upgrade_controller.h"
#include "online/analytics/analytics.h"
#include "services/crash/crash_reports.h"
#include "services/services.h"
#include "store/offers/iap_special_offer.h"
#include "store/offers/ui_view_special_offer.h"

namespace nest {

namespace {

constexpr const char* kRewardSource = "AgeUp";
constexpr const char* kOfferPrior = "AgeUpView";

void Check(const std::vector<LevelUpData>& levels, const std::string& path) {
    if (levels.empty()) design_file::Fail(path, "Levels", "there is no level");
    // Has to come before the reward checks, which look pieces up in the catalogue.
    Catalogue::Load();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelUpData& level = levels[i];
        const std::string at = fmt::format("Levels[{}]", i);
        // Level counts from 1 and the index from 0, so Levels[0] must carry Level 1.
        if (level.Level != static_cast<int>(i) + 1)
            design_file::Fail(path, at + ".Level", fmt::format("must be {} (the index + 1)", i + 1));
        // Strictly rising: ages 0, 3, 3 fail at Levels[2].
        if (level.Age < 0 || (i > 0 && level.Age <= levels[i - 1].Age))
            design_file::Fail(path, at + ".Age", "ages must rise from 0 or more");
        for (std::size_t r = 0; r < level.Rewards.size(); ++r) {
            const TaskReward& reward = level.Rewards[r];
            const std::string field = fmt::format("{}.Rewards[{}]", at, r);
            const PieceData* piece = Catalogue::Find(reward.RewardType);
            // Fail has to throw here, because the next check reads through the piece pointer.
            if (!piece || reward.RewardType == MergeType::None)
                design_file::Fail(path, field + ".RewardType", "is not a kind of the catalogue");
            // Reward levels count from 0, and MaxLevel itself is allowed.
            if (reward.RewardLevel < 0 || reward.RewardLevel > piece->MaxLevel)
                design_file::Fail(path, field + ".RewardLevel", "is not a level of its kind");
        }
        // A level may have no dialog at all, but each entry of an existing one needs sentences.
        if (level.DialogData)
            for (std::size_t e = 0; e < level.DialogData->dialog.size(); ++e)
                if (level.DialogData->dialog[e].sentences.empty())
                    design_file::Fail(path, fmt::format("{}.DialogData.dialog[{}].sentences", at, e),
                                      "an entry has sentences");
    }
}

int Index() {
    // Not clamped: GetData limits it for lookups, while NewLevelAvailable treats an index past the
    // end as having no next level.
    return PersistentData::Data().CurrentTaskListId;
}

}  // namespace

std::vector<LevelUpData> LevelController::Load(App& app) {
    const std::filesystem::path path = app.GetAssets().ContentDir() / kLevelsPath;
    LevelUpDb db = design_file::Read<LevelUpDb>(design_file::ReadText(path), path.string());
    Check(db.Levels, path.string());
    // A member of a local isn't moved on return by itself; without the move the list would be
    // copied.
    return std::move(db.Levels);
}

std::vector<LevelUpData>& LevelController::Data() {
    struct Loaded {
        std::optional<std::vector<LevelUpData>> levels;
    };
    App& app = App::Current();
    Loaded& loaded = app.Static<Loaded>();
    // If Load throws, the optional stays empty and the next call reads the file again.
    if (!loaded.levels) loaded.levels = Load(app);
    return *loaded.levels;
}

int LevelController::GetAge() {
    return GetListAge(Index());
}
int LevelController::GetLevel() {
    return GetData(Index()).Level;
}
int LevelController::GetListAge(int id) {
    return GetData(id).Age;
}

const LevelUpData& LevelController::GetData(int level) {
    // Check guarantees at least one level; an empty list would give the clamp an upper bound of
    // -1, below its lower one.
    const std::vector<LevelUpData>& data = Data();
    // A save from a longer build of the game keeps the last age rather than reading past the end.
    const std::size_t at = static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(data.size()) - 1));
    return data[at];
}

int LevelController::GetAllAges() {
    return static_cast<int>(Data().size());
}

int LevelController::GetNextAge() {
    return NewLevelAvailable() ? GetListAge(Index() + 1) : -1;
}

bool LevelController::NewLevelAvailable() {
    // With 10 levels, index 8 has a next level and index 9 has none.
    return Index() + 1 < GetAllAges();
}

bool LevelController::CanLevelUp() {
    if (SaveManager::IsEventBoard()) return false;
    // At least, not exactly: a save with more purchases than the room has upgrades still counts as
    // complete.
    return static_cast<int>(PersistentData::Data().PurchasedUpgrades.size()) >=
           UpgradeController::Instance().GetCurrentUpgradeCount();
}

float LevelController::GetCompletedPercent() {
    const int upgrades = UpgradeController::Instance().GetCurrentUpgradeCount();
    // Guards the division; otherwise 3 of 4 upgrades give 0.75.
    if (upgrades <= 0) return 0.0f;
    return static_cast<float>(SaveManager::GetPurchasedUpgradesCount()) / static_cast<float>(upgrades);
}

void LevelController::LevelUp() {
    if (!NewLevelAvailable()) return;
    // Kept before the index moves, since the rewards and the dialog belong to the level just
    // finished.
    const int finished = Index();
    Analytics::DDNA_LogEvent_levelcomplete();
    const LevelUpData& data = GetData(finished);
    RewardController& rewards = RewardController::Instance();
    for (const TaskReward& reward : data.Rewards)
        rewards.GiveReward(reward.RewardType, reward.RewardLevel, reward.Tag, kRewardSource);
    if (data.GivePuzzlePiece) DayDreamController::Instance().GivePuzzlePiece("age_up", -1, -1);

    const int next = finished + 1;
    // Advanced before the event below: AgeMeter's listener reads GetAge and would otherwise show
    // the old age.
    PersistentData::Data().CurrentTaskListId = next;
    GetServices().GetCrashReports().SetCustomKey("current_level", std::to_string(next));

    if (BoardTaskView* cards = BoardTaskView::Registered()) cards->ResetList();
    TaskController& tasks = TaskController::Instance();
    tasks.AddTasks(next);
    tasks.SetupTaskTracking();
    TaskController::CheckBoardForItems();

    OnLevelUp();
    // LevelUp returns while this still runs. The dialog is shared by value, so it stays alive
    // across the routine's waits.
    StartRoutine(NewRoom(data.DialogData));
}

void LevelController::StartLevelUp() {
    if (UIViewHome* home = UIViewHome::Instance()) home->ToggleHomeButtons(false);
    StartRoutine(HideAgeMeterLater());
}

Routine<> LevelController::HideAgeMeterLater() {
    co_await Seconds(kHideAgeMeterDelay);
    // Looked up again, as the view may have gone during the wait.
    if (UIViewHome* home = UIViewHome::Instance()) home->ToggleAgeUp(false);
}

Routine<> LevelController::NewRoom(std::shared_ptr<const nest::DialogData> dialog) {
    UIViewHome::Close();
    // Started on the loading UI and not awaited; the fixed wait below covers the closing, so the
    // room is swapped out of sight.
    LoadingUI::Instance().StartRoutine(LoadingUI::Instance().Show());
    co_await Seconds(kIrisClosedSeconds);

    SceneController& scenes = SceneController::Instance();
    scenes.LoadNewRoom();
    PlayerHolder::Instance().SpawnModel();

    const bool hasDialog = dialog != nullptr;
    if (hasDialog) {
        UIViewDialog::PlayLevelUpDialog(dialog);
        // A duration of 0 places the camera at once; after the dialog it returns over half a
        // second, and the routine waits as long.
        if (HomeSet* home = scenes.HomeSet.Get()) home->SetCameraPosition(false, 0);
    }

    if (hasDialog) {
        co_await While([] { return UIViewDialog::IsOpen(); });
        if (HomeSet* home = scenes.HomeSet.Get()) home->SetCameraPosition(true, kCameraBackSeconds);
        co_await Seconds(kCameraBackSeconds);
    }

    // The new age's milestone offer, over the new room alone.
    co_await Seconds(kOfferDelay);
    if (IAPSpecialOffer* offers = IAPSpecialOffer::Registered())
        if (const auto offer = offers->GetMilestoneOffer()) {
            // Closed again in case the home view came back since the routine began.
            UIViewHome::Close();
            offers->GiveOffer(offer, IAPSpecialOffer::OpenType::pop_up, kOfferPrior, true);
            // The wait lasts only while the view reads as open, so GiveOffer must have opened it
            // by now.
            auto closed = While([] { return UIViewSpecialOffer::IsOpen(); });
            co_await closed;
        }
    // Reached with or without a dialog or an offer, so the controls hidden by StartLevelUp come
    // back either way.
    UIViewHome::Open();
    if (UIViewHome* home = UIViewHome::Instance()) {
        home->ToggleAgeUp(true);
        home->ToggleHomeButtons(true);
    }
}

}  // namespace nest
