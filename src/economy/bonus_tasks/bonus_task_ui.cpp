/*
 * Offers a bonus task on a card when the player has no tracked task left and either cannot afford
 * the next upgrade or has finished the last age. Upgrade and task events schedule a check that
 * waits for the board; a successful check fills the card and grows it into view. Completing the
 * task hands it to TaskController, then plays the flights, pays the coins and shrinks the card.
 * `_TaskData` and `_Tracking` point at the controller's data and are set only while a bonus is on
 * offer; `completing_` covers the time from the tap to the end of the shrinking.
 */
#include "economy/bonus_tasks/bonus_task_ui.h"

#include <string>

#include "economy/levels/level_controller.h"
#include "economy/rewards/owed_rewards.h"
#include "economy/task_cards/board_task_view.h"
#include "economy/task_cards/merge_object_ui.h"
#include "economy/tasks/task_controller.h"
#include "economy/top_bar/ui_view_top.h"
#include "economy/wallets/currency_manager.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/audio/haptic_controller.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/scenes/scene_controller.h"
#include "home/upgrades/upgrade_controller.h"

namespace nest {

namespace {
constexpr int kRewardIconPixels = 200;
}  // namespace

void BonusTaskUI::Start() {
    // Zero width and height is the state from which DelayShow grows the card.
    GetObject().GetTransform().localScale = glm::vec3(0, 0, 1);
    GetObject().SetActive(false);
    if (UpgradeController* upgrades = UpgradeController::Registered())
        upgrades->OnUpgradePurchased.Add(*this,
                                         [this](UpgradeData& data) { OnUpgradeCheckIfActivate(data); });
    TaskController::Instance().OnTaskCompleted.Add(*this,
                                                   [this](const TaskData& data) { OnTaskCompleted(data); });
    Run(DelayCheck(Handle<BonusTaskUI>(this)));
}

// Routines run on the scene controller, so they do not depend on this card, which is inactive
// while it waits for a bonus.
void BonusTaskUI::Run(Routine<> routine) {
    SceneController::Instance().StartRoutine(std::move(routine));
}

void BonusTaskUI::OnUpgradeCheckIfActivate(UpgradeData& /*data*/) {
    Run(DelayCheck(Handle<BonusTaskUI>(this)));
}

void BonusTaskUI::OnTaskCompleted(const TaskData& /*data*/) {
    Run(DelayCheck(Handle<BonusTaskUI>(this)));
}

// Takes a handle because the wait for the board can outlast the card. The end of the frame is
// awaited as well, so the check sees the board after that frame's work.
Routine<> BonusTaskUI::DelayCheck(Handle<BonusTaskUI> self) {
    auto offBoard = While([] {
        const SceneController* scenes = SceneController::Registered();
        return !scenes || scenes->CurrentGameScene != GameScenes::Board;
    });
    co_await offBoard;
    co_await EndOfFrame();
    if (self) self->CheckIfShouldActivate();
}

void BonusTaskUI::CheckIfShouldActivate() {
    // Two checks may be pending at once; the card asks for one bonus at a time.
    if (_TaskData || completing_) return;
    const TaskController& tasks = TaskController::Instance();
    const UpgradeController* upgrades = UpgradeController::Registered();
    // Without an upgrade controller the price is -1; a balance of 0 or more is never below that,
    // so the player does not count as stuck.
    const int nextPrice = upgrades ? upgrades->GetNextUpgradePrice() : -1;
    const float finished = LevelController::GetCompletedPercent();
    const bool noTask = tasks.TrackedTasks() <= 0;
    bool stuck = false;
    // With a balance of 40 and a next price of 100 the player is stuck and gets a bonus; with 100
    // the upgrade is affordable and no bonus is due.
    if (finished < 1 && noTask && CurrencyManager::Currency() < nextPrice) {
        stuck = true;
    } else if (finished >= 1 && noTask &&
               PersistentData::Data().CurrentTaskListId >= LevelController::GetAllAges() - 1) {
        // After the last age one bonus follows another: this flag makes AnimateRewards check
        // again. With 10 ages, the task list id must be 9 or more.
        GiveNewTask = true;
    } else {
        // Leaving here keeps the event subscriptions, so the next completed task or purchased
        // upgrade brings another check.
        GiveNewTask = false;
        return;
    }
    Setup(TaskController::Instance().GetBonusTasks(stuck));
    TaskController::CheckBoardForItems();
    Run(DelayShow(Handle<BonusTaskUI>(this)));
    // With a bonus on the card, further events need not schedule checks.
    ResetDelegates();
}

Routine<> BonusTaskUI::DelayShow(Handle<BonusTaskUI> self) {
    co_await EndOfFrame();
    if (!self) co_return;
    Handle<Object> card(&self->GetObject());
    card->SetActive(true);
    // The layout is marked on every step so that the neighbours move as the card grows. The tween
    // may outlive the card, hence the test of the handle.
    App::Current().GetTweens().Scale(card, glm::vec3(1), kShowSeconds).OnUpdate([card] {
        if (card) LayoutRebuilder::MarkLayoutDirty(*card->GetComponent<RectTransform>());
    });
}

void BonusTaskUI::Setup(const TaskData& data) {
    // Stores a pointer, not a copy, so it is valid only as long as the controller keeps this task.
    _TaskData = &data;
    // Active but still scaled to zero, so nothing shows until DelayShow runs.
    GetObject().SetActive(true);
    // All slots are hidden first because a task may have fewer items than the one before, and
    // SetAvailable sets up only as many as there are items.
    for (const auto& slot : MergeObjectUI)
        if (slot) slot->GetObject().SetActive(false);
    const bool coins = data.CurrencyReward > 0;
    if (CoinRewardText && coins) CoinRewardText->text = "+" + std::to_string(data.CurrencyReward);
    if (CoinContainer) CoinContainer->SetActive(coins);
    const bool piece = !data.Rewards.empty();
    if (RewardImage) {
        RewardImage->GetObject().SetActive(piece);
        const std::string icon =
            piece ? PieceIcon(data.Rewards.front().RewardType, data.Rewards.front().RewardLevel) : "";
        if (!icon.empty())
            RewardImage->SetSprite(App::Current().GetAssets().GetSprite(icon, kRewardIconPixels));
    }
    SetAvailable();
    CheckCompleted();
}

void BonusTaskUI::SetAvailable() {
    TaskController& tasks = TaskController::Instance();
    // Points into the controller's optional. Without tracking it is null, and Refresh,
    // CheckCompleted and Complete then return at once.
    _Tracking = tasks.BonusTaskTracking ? &*tasks.BonusTaskTracking : nullptr;
    if (!_Tracking) return;
    // Stops at the shorter list: 3 slots and 2 tracked items set up 2 slots.
    for (std::size_t i = 0; i < MergeObjectUI.size() && i < _Tracking->ItemTracking.size(); ++i)
        if (MergeObjectUI[i]) MergeObjectUI[i]->Setup(_Tracking->ItemTracking[i]);
    if (CompleteButton.root) CompleteButton.root->SetActive(true);
}

void BonusTaskUI::CheckCompleted() {
    if (!_Tracking || completing_ || !CompleteButton.button) return;
    // Runs on every refresh, so the old handler is removed before one is added; otherwise a single
    // tap would call Complete several times.
    CompleteButton.button->OnClick.RemoveOwner(*this);
    CompleteButton.root->SetActive(_Tracking->TaskCompleted);
    if (_Tracking->TaskCompleted) CompleteButton.button->OnClick.Add(*this, [this] { Complete(); });
    MoveFirst();
}

void BonusTaskUI::Refresh() {
    if (!_Tracking || completing_) return;
    for (std::size_t i = 0; i < MergeObjectUI.size() && i < _Tracking->ItemTracking.size(); ++i)
        if (MergeObjectUI[i]) MergeObjectUI[i]->Refresh();
    CheckCompleted();
}

void BonusTaskUI::Complete() {
    if (!_Tracking || !_TaskData || completing_) return;
    // Set before the controller is called: until AnimateRewards clears it, refreshes, new checks
    // and further taps return early.
    completing_ = true;
    // The flights and the coin amount are taken before the completion, which clears the data they
    // are read from.
    std::vector<CardFlight> flights = ConsumedFlights(*_Tracking, MergeObjectUI, *this);
    const int coins = _TaskData->CurrencyReward;
    const int coinId = TaskController::Instance().CompleteBonusTask(*_Tracking, *_TaskData);
    // Both were the controller's, which the completion has cleared.
    _Tracking = nullptr;
    _TaskData = nullptr;
    CompleteButton.root->SetActive(false);
    CompleteButton.button->OnClick.RemoveOwner(*this);
    Run(AnimateRewards(Handle<BonusTaskUI>(this), std::move(flights), coinId, coins));
}

Routine<> BonusTaskUI::AnimateRewards(Handle<BonusTaskUI> self, std::vector<CardFlight> flights, int coinId,
                                      int coins) {
    Launch(flights, kFlightSeconds);
    // Waits as long as the flights last, so the reward follows once they are over.
    co_await Seconds(kFlightSeconds);
    // A card gone meanwhile leaves its coins owed, to be paid when the board next starts.
    if (!self) co_return;
    HapticController::Haptic(HapticType::Success, kSuccessHapticWait, true);
    if (BoardTaskView* view = BoardTaskView::Registered()) view->ToggleReward();
    // The callback captures the two numbers and not the card, so it can pay even if the card is
    // gone by then. A nonzero `coinId` settles that owed reward; with 0 the coins are given
    // directly.
    UIViewTop::ExplodeCurrency(CanvasPoint(*self), 1, MergeType::Coins, kCoinFlightSeconds, {},
                               [coinId, coins] {
                                   // The end game's bonus pays its 0 coins all the same.
                                   if (coinId)
                                       OwedRewards::Pay(coinId);
                                   else
                                       CurrencyManager::GiveCurrency(coins, "task", "bonus");
                               });
    Handle<Object> card(&self->GetObject());
    App::Current().GetTweens().Scale(card, glm::vec3(0, 0, 1), kShrinkSeconds).OnUpdate([card] {
        if (card) LayoutRebuilder::MarkLayoutDirty(*card->GetComponent<RectTransform>());
    });
    co_await Seconds(kShrinkSeconds);
    if (!self) co_return;
    // Cleared only after the shrinking, so no new bonus can take over the card while it is still
    // animating.
    self->completing_ = false;
    if (BoardTaskView* view = BoardTaskView::Registered()) view->ToggleReward();
    self->GetObject().SetActive(false);
    if (!self->GiveNewTask) co_return;
    co_await Seconds(kNextBonusSeconds);
    // The event subscriptions were dropped when this bonus was set up, so this direct call is what
    // brings the next one.
    if (self) self->CheckIfShouldActivate();
}

void BonusTaskUI::ResetDelegates() {
    if (UpgradeController* upgrades = UpgradeController::Registered())
        upgrades->OnUpgradePurchased.RemoveOwner(*this);
    if (TaskController* tasks = TaskController::Registered()) tasks->OnTaskCompleted.RemoveOwner(*this);
}

void BonusTaskUI::MoveFirst() {
    // Index 0 puts the card ahead of its siblings, and the layout must be marked for the new order
    // to show.
    GetObject().SetSiblingIndex(0);
    LayoutRebuilder::MarkLayoutDirty(*this);
}

void BonusTaskUI::DisableInteraction() {
    if (cg) cg->blocksRaycasts = false;
}

void BonusTaskUI::EnableInteraction() {
    if (cg) cg->blocksRaycasts = true;
}

void BonusTaskUI::OnDisable() {
    // A card disabled while its interaction is off would otherwise come back deaf to taps.
    EnableInteraction();
}

}  // namespace nest
