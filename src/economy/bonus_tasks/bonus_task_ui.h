#pragma once

#include <vector>

#include "economy/task_cards/card_flights.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "foundation/kit/kit_button.h"

namespace nest {

class CanvasGroup;
class Image;
class MergeObjectUI;
class Object;
class Text;
class UpgradeData;
struct TaskData;
struct TaskTracking;

/// The bonus request card in the row beside the board: one piece asked of a player who is stuck
/// (no task open, the next upgrade out of reach; it pays that upgrade's price), or, at the end of the
/// game, one bonus after another, each paid with a piece.
class BonusTaskUI : public Component {
public:
    static constexpr float kShowSeconds = 0.15f;
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr float kShrinkSeconds = 0.35f;
    static constexpr float kSuccessHapticWait = 0.2f;
    static constexpr float kCoinFlightSeconds = 0.2f;
    /// The end game's next bonus waits this long after the card has gone.
    static constexpr float kNextBonusSeconds = 0.35f;

    const TaskData* _TaskData = nullptr;
    TaskTracking* _Tracking = nullptr;
    /// Shown when the request pays a piece.
    Handle<Image> RewardImage;
    Handle<Text> CoinRewardText;
    std::vector<Handle<nest::MergeObjectUI>> MergeObjectUI;
    KitButton CompleteButton;
    Handle<CanvasGroup> cg;
    /// Shown when the request pays coins.
    Handle<Object> CoinContainer;
    /// True while the end game holds: a completed bonus is followed by a new check.
    bool GiveNewTask = false;

    void OnUpgradeCheckIfActivate(UpgradeData& data);
    void OnTaskCompleted(const TaskData& data);
    /// Opens a bonus when one of the two rules holds; else nothing.
    void CheckIfShouldActivate();
    void Setup(const TaskData& data);
    void SetAvailable();
    void CheckCompleted();
    /// Keeps the card in step with its tracking; nothing while a completion plays.
    void Refresh();
    /// The complete button's handler; a completing card ignores it.
    void Complete();
    /// The card stops listening for upgrades and completions (also before a scene change).
    void ResetDelegates();
    void DisableInteraction();
    void EnableInteraction();

protected:
    void Start() override;
    void OnDisable() override;

private:
    /// The card's routines run on the scene controller, so they go on while the card is hidden.
    static void Run(Routine<> routine);
    static Routine<> DelayCheck(Handle<BonusTaskUI> self);
    static Routine<> DelayShow(Handle<BonusTaskUI> self);
    static Routine<> AnimateRewards(Handle<BonusTaskUI> self, std::vector<CardFlight> flights, int coinId,
                                    int coins);
    void MoveFirst();

    bool completing_ = false;
};

}  // namespace nest
