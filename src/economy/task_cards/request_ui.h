#pragma once

#include <string>
#include <vector>

#include "economy/task_cards/card_flights.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "foundation/kit/kit_button.h"
#include "foundation/records/task_progress.h"

namespace nest {

class CanvasGroup;
class Image;
class MergeObjectUI;
class Object;
class Text;
struct TaskData;
struct TaskTracking;

/// A card in the row beside the board for one open main task: its title, coins, first piece reward
/// and one slot per requirement; its complete button shows once the requirements are met.
class RequestUI : public Component {
public:
    /// The pool tag of request cards in the UI pool.
    static constexpr const char* kPoolTag = "RequestUI";

    const TaskData* _TaskData = nullptr;
    TaskTracking* _Tracking = nullptr;
    std::vector<Handle<nest::MergeObjectUI>> MergeObjectUI;
    Handle<Object> RewardContainer;
    Handle<Image> RewardIcon;
    KitButton CompleteButton;
    Handle<Text> CoinRewardText;
    Handle<Text> TaskNameText;
    TaskProgress CurrentProgress = TaskProgress::NotAvailable;
    Handle<CanvasGroup> cg;

    void Setup(const TaskData& data);
    void SetAvailable();
    void CheckCompleted();
    void Refresh();
    /// The complete button's handler.
    void Complete();
    void DisableInteraction();
    void EnableInteraction();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static Routine<> AnimateRewards(Handle<RequestUI> self, std::vector<CardFlight> flights, int coinId);
};

}  // namespace nest
