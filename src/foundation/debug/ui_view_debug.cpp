/*
 * Opens the testers' screen in stages and carries out its cheats. Counted taps reach
 * `ShowDebugger`, which opens the view and shows the password panel or, once unlocked, the cheat
 * panel. Each change of the password field goes through `CheckPassword`, and a match leads to
 * `OpenDebugger`. `DebugOpened` and `TapCount` outlive a closing, so a later opening takes one tap
 * and no password. The cheats hand over to the game's controllers, and closing the view writes the
 * save.
 */
#include "foundation/debug/ui_view_debug.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/energy/energy_manager.h"
#include "economy/levels/level_controller.h"
#include "economy/rewards/reward_controller.h"
#include "economy/task_cards/board_task_view.h"
#include "economy/tasks/task_controller.h"
#include "economy/wallets/currency_manager.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/data/preferences.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/text_utf8.h"
#include "foundation/debug/debug_hand_controller.h"
#include "foundation/debug/debug_level_select.h"
#include "foundation/debug/debug_password.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/records/vacation_goal_prereq_data.h"
#include "foundation/scenes/scene_controller.h"
#include "home/daydream/day_dream_controller.h"
#include "home/upgrades/upgrade_tag.h"
#include "home/vacation/vacation_upgrade_controller.h"
#include "online/ab/max_ab_config.h"
#include "online/ads/ad_mgr.h"
#include "online/analytics/analytics.h"
#include "online/clock/network_time.h"
#include "online/notifications/mobile_notifications.h"
#include "services/services.h"
#include "store/piggy_bank/piggy_bank_controller.h"
#include "store/shop/ui_view_shop.h"

namespace nest {

namespace {

// A bullet takes three bytes in UTF-8, so `ShowMask` appends it as a string and not as a `char`.
constexpr const char* kMaskCharacter = "\u2022";
constexpr const char* kPushReason = "debugging";
constexpr const char* kPushTitle = "Test Title";
constexpr const char* kPushBody = "This is a body message";
/// What `FillVacationTasks` adds to the vacation goals, in order.
constexpr float kGoalAmount = 1000;
constexpr float kMergeGoalAmount = 10;
struct MergeGoal {
    MergeType type;
    int level;
};
constexpr MergeGoal kMergeGoals[] = {
    {MergeType::CoolerItem, 10},     {MergeType::BoxItem, 10},          {MergeType::PresentItem, 10},
    {MergeType::StrollerItem, 9},    {MergeType::CleanerItem, 10},      {MergeType::FitnessItem, 9},
    {MergeType::ScienceItem, 10},    {MergeType::CoolerItemRare, 9},    {MergeType::BoxItemRare, 8},
    {MergeType::PresentItemRare, 8}, {MergeType::StrollerItemRare, 10}, {MergeType::CleanerItemRare, 10},
    {MergeType::FitnessItemRare, 8}, {MergeType::MedicineItem, 6},
};

// False also when no scene controller is registered or it has no board set, so the caller needs no
// checks of its own.
bool BoardShown() {
    const SceneController* scenes = SceneController::Registered();
    return scenes && scenes->BoardSet && scenes->GetCurrentSet() == scenes->BoardSet.Get();
}

}  // namespace

// Hooks up whatever the layout has put into the handles and skips a control that is missing. The
// handles must be filled before this runs, as these listeners are added nowhere else.
void UIViewDebug::Init(UIController& uiController) {
    UIView::Init(uiController);
    const Settings& settings = GetServices().GetSettings();
    PasswordHash = settings.debugPasswordHash;
    if (ProtectedView) ProtectedView->SetActive(false);
    if (PasswordFrame.root) PasswordFrame.root->SetActive(false);
    TapCount = 0;
    if (DebugButton) DebugButton->OnClick.Add(*this, [this] { ShowDebugger(); });
    if (PasswordInput)
        PasswordInput->OnValueChanged.Add(*this, [this](const std::string& value) {
            ShowMask(value);
            CheckPassword(value);
        });
    if (CloseButton) CloseButton->OnClick.Add(*this, [] { Close(); });
    if (PasswordCloseButton) PasswordCloseButton->OnClick.Add(*this, [] { Close(); });
    if (GameVersionText) GameVersionText->text = std::string(kProductName) + " : v" + settings.version;
    // Losing focus brings the time spent in the app up to date; regaining it does nothing here.
    if (SceneController* scenes = SceneController::Registered())
        scenes->OnGameFocus.Add(*this, [](bool focused) {
            if (!focused) Analytics::UpdateTimeInApp();
        });
}

void UIViewDebug::ShowDebugger() {
    ++TapCount;
    if (TapCount < kTapsToOpen) return;
    Open();
    if (DebugOpened)
        OpenDebugger();
    else
        ShowPasswordInput();
}

void UIViewDebug::ShowPasswordInput() {
    if (!PasswordFrame.root || !PasswordInput) return;
    // Each showing starts from an empty field.
    PasswordInput->SetValue("", false);
    // The mask is cleared directly, so that it does not depend on the field reporting its change.
    ShowMask("");
    PasswordFrame.root->SetActive(true);
    PlayPopupOpen(PasswordFrame);
    PasswordInput->Focus();
}

// Runs on each change of the field, so the screen unlocks with the last right character and needs
// no confirm button.
void UIViewDebug::CheckPassword(const std::string& value) {
    if (debug_password::Matches(value, PasswordHash)) OpenDebugger();
}

void UIViewDebug::ShowMask(const std::string& value) {
    if (!PasswordMask) return;
    std::string mask;
    // Counts decoded characters, not bytes: "é" takes two bytes in UTF-8 but gives one bullet.
    for (std::size_t i = DecodeUtf8(value).size(); i > 0; --i) mask += kMaskCharacter;
    PasswordMask->text = mask;
}

// Reached from a matching password or, with `DebugOpened` already set, straight from the hidden
// button.
void UIViewDebug::OpenDebugger() {
    DebugOpened = true;
    // The typed password goes with its panel.
    if (PasswordInput) PasswordInput->SetValue("", false);
    ShowMask("");
    if (PasswordFrame.root) PasswordFrame.root->SetActive(false);
    // A panel that is already showing is left as it is, so its opening animation does not play
    // again.
    if (ProtectedView && !ProtectedView->ActiveSelf()) {
        ProtectedView->SetActive(true);
        PlayPopupOpen(ProtectedFrame);
    }
    // The AB and user texts are filled here and not in `OnOpen`, which also serves the password
    // panel.
    if (ABText) ABText->text = MaxABConfig::Variables().Debug;
    // Product analytics records under the device's identifier.
    if (UserIdText) UserIdText->text = "UID: " + GetServices().GetDevice().UniqueIdentifier();
}

void UIViewDebug::OnOpen() {
    const glm::ivec2 screen = GetApp().ScreenSize();
    if (ResText) ResText->text = "resolution: " + std::to_string(screen.x) + "x" + std::to_string(screen.y);
    // The label names what a tap would do. Setting it here also replaces `kRestartGame`, which
    // lets `ToggleLocalTime` act again in this opening.
    if (LocalTimeText)
        LocalTimeText->text = NetworkTime::Instance().UseLocalTime ? kDisableLocalTime : kEnableLocalTime;
    UIView::OnOpen();
}

// The unlocked panel and the room list are put away, so the next opening starts from the tap
// handler with the list closed. `DebugOpened` stays set.
void UIViewDebug::OnClose() {
    if (ProtectedView) ProtectedView->SetActive(false);
    if (LevelSelect) LevelSelect->GetObject().SetActive(false);
    SaveManager::Save(false, false);
    UIView::OnClose();
}

void UIViewDebug::Update() {
    // The text is rebuilt each frame, so the work is skipped unless the unlocked panel is showing.
    if (!DebugOpened || !_Canvas || !_Canvas->Enabled() || !ProtectedView || !ProtectedView->ActiveSelf() ||
        !TimeText)
        return;
    const DateTime now = NetworkTime::Now();
    // The reset moment is the present time plus the seconds left: at 20:00 with 14400 s to go it
    // reads midnight.
    TimeText->text = "TIME: " + now.ToString() +
                     "\n RESET TIME: " + now.AddSeconds(NetworkTime::GetSecondsToDailyReset()).ToString();
}

void UIViewDebug::AddCoins(int amount) {
    CurrencyManager::GiveCurrency(amount, kSource, "");
}

void UIViewDebug::ZeroCoins() {
    // Sets the balance outright, whereas `AddCoins` goes through a grant that names its source.
    CurrencyManager::DebugSetCurrency(0);
}

void UIViewDebug::AddGems(int amount) {
    CurrencyManager::GiveGems(amount, kSource, "");
}

void UIViewDebug::ZeroGems() {
    CurrencyManager::DebugSetGems(0);
}

void UIViewDebug::AddEnergy(int amount) {
    EnergyManager::Give(amount);
}

void UIViewDebug::ZeroEnergy() {
    EnergyManager::DebugSetEnergy(0);
}

void UIViewDebug::GiveTaskItems() {
    RewardController& rewards = RewardController::Instance();
    TaskController& tasks = TaskController::Instance();
    const bool board = BoardShown();
    // Grants by entry, not by amount: a task that asks for three of one piece and one of another
    // yields two pieces. `ToggleReward` follows each grant while the board is showing.
    const auto give = [&](const TaskTracking& tracking) {
        for (const TaskItemTracking& item : tracking.ItemTracking) {
            rewards.GiveReward(item.Req.RequestedType, item.Req.RequestedLevel, "", kRewardSource);
            if (BoardTaskView* cards = BoardTaskView::Registered(); cards && board) cards->ToggleReward();
        }
    };
    // A copy: the grants write the save, which may replace its lists.
    const std::vector<std::shared_ptr<TaskSaveData>> saves = SaveManager::GetTaskSaves();
    for (const std::shared_ptr<TaskSaveData>& save : saves)
        if (const TaskTracking* tracking = tasks.GetTaskTracking(save->TaskId)) give(*tracking);
    // The daily, bonus and seasonal tasks are left out while the event board is in play.
    if (SaveManager::IsEventBoard()) return;
    // Pointers let the three optionals be walked without copying their contents; an empty one is
    // skipped.
    for (const std::optional<TaskTracking>* side :
         {&tasks.DailyTaskTracking, &tasks.BonusTaskTracking, &tasks.SeasonalTaskTracking})
        if (*side) give(**side);
}

// `Hand` itself is the on/off state. It is cleared right after `Destroy`, so the next tap makes a
// new hand. Without the shared canvas or the template nothing is made.
void UIViewDebug::ToggleDebugHand() {
    if (Hand) {
        Destroy(Hand->GetObject());
        Hand = {};
        return;
    }
    Object* shared = GetScene().FindObject(kSharedCanvas);
    if (!shared || !DebugHand) return;
    Hand = DebugHand.Instantiate(*shared).GetComponent<DebugHandController>();
}

void UIViewDebug::FoceLevelUp() {
    LevelUpFrom(PersistentData::Data().CurrentTaskListId);
}

// With 16 levels, index 14 still passes the test, as 15 is below 16, while index 15 returns.
void UIViewDebug::LevelUpFrom(int index) {
    // The last room has no next one: a level-up there would save an index past the last room.
    if (index < 0 || index + 1 >= LevelController::GetAllAges()) return;
    PlayerData& save = PersistentData::Data();
    save.PurchasedUpgrades.clear();
    if (Scene* scene = App::Current().GetScenes().Current())
        for (UpgradeTag* tag : scene->FindObjectsOfType<UpgradeTag>()) tag->Hide();
    // `LevelUp` takes no argument, so the level to leave has to be in the save before the call; to
    // reach room 5 that is 4.
    save.CurrentTaskListId = index;
    LevelController::Instance().LevelUp();
    Close();
    UIViewShop::Close();
}

void UIViewDebug::ShowMediationDebugger() {
    GetServices().GetAds().ShowMediationDebugger();
}

void UIViewDebug::SendPush() {
    // Permission is asked for first. The message is due ten seconds later by the device's clock,
    // which leaves time to put the app in the background.
    MobileNotifications& notifications = MobileNotifications::Instance();
    notifications.RequestPermission(kPushReason);
    notifications.SetupDeviceNotification(
        kPushTitle, kPushBody, GetApp().GetClock().LocalNow().AddSeconds(kPushDelaySeconds), kPushId);
}

void UIViewDebug::FillVacationTasks() {
    using Category = VacationGoalPrereqCategory;
    // These three carry the same merge type and level 0, and differ only in name and category;
    // each gets 1000.
    for (const auto& [name, category] :
         {std::pair{"Bubble", Category::Bubble}, std::pair{"Energy", Category::Energy},
          std::pair{"Task", Category::Task}})
        VacationUpgradeController::AddToGoalPrereqs(
            VacationGoalPrereqData{name, kGoalAmount, category, MergeType::CoolerItem, 0});
    // The 14 merge goals share one name, so type and level tell them apart; each gets 10.
    for (const MergeGoal& goal : kMergeGoals)
        VacationUpgradeController::AddToGoalPrereqs(VacationGoalPrereqData{
            "MergeItem", kMergeGoalAmount, Category::MergeItem, goal.type, goal.level});
}

void UIViewDebug::AddPiggyBankGems() {
    if (PiggyBankController* bank = PiggyBankController::Registered())
        bank->DebugAddSavedGems(kPiggyBankGems);
}

void UIViewDebug::RemoveAds() {
    AdMgr::IAPRemoveAds();
}

void UIViewDebug::AddPuzzlePiece() {
    DayDreamController::Instance().GivePuzzlePiece(kSource, -1, -1);
}

void UIViewDebug::ToggleLocalTime() {
    // The label doubles as the guard: after one tap it reads `kRestartGame`, and without this test
    // a second tap would flip the stored choice back.
    if (!LocalTimeText || LocalTimeText->text == kRestartGame) return;
    Preferences& preferences = GetApp().GetPreferences();
    // Only the presence of the key counts here, not its value: one tap stores it, and a tap in a
    // later opening deletes it.
    if (preferences.HasKey(NetworkTime::kUseLocalTimePref))
        preferences.DeleteKey(NetworkTime::kUseLocalTimePref);
    else
        preferences.SetInt(NetworkTime::kUseLocalTimePref, 1);
    // Written at once, because the choice is meant for the next start of the game.
    preferences.Save();
    LocalTimeText->text = kRestartGame;
}

}  // namespace nest
