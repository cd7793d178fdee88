#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "economy/wallets/cost.h"
#include "engine/core/handle.h"
#include "foundation/framework/ui_view.h"
#include "foundation/kit/popup_frame.h"
#include "foundation/timing/time_tracker.h"

namespace nest {

class Button;
class CanvasGroup;
class Object;
class RectTransform;
class Text;

/// The pop-up that sells energy: once in a life a free first refill, afterwards a gem refill whose
/// price grows with each one bought today and a video whose energy grows with each one watched today.
class UIViewEnergyRefill : public UIView<UIViewEnergyRefill> {
public:
    static constexpr int kFirstRefillEnergy = 100;
    static constexpr int kEventBoardBaseGems = 20;

    Handle<Button> CloseButton;
    Handle<Button> RefillButton;
    Handle<Button> RvButton;
    Handle<Button> FirstRefillButton;
    Handle<Object> FirstRefillContainer;
    Handle<Object> ButtonContainer;
    Handle<CanvasGroup> ButtonContainerCanvasGroup;
    Handle<Text> EnergyRVAmountText;
    Handle<Text> EnergyRVFreeText;
    Handle<Text> EnergyGemAmountText;
    Handle<Text> GemCostText;
    Handle<Text> EarnedTimeText;
    /// The panel that pops in as the screen opens.
    PopupFrame Frame;
    std::unique_ptr<nest::TimeTracker> TimeTracker;
    int RVRefillAmount = 0;
    /// Energy per video by the videos watched today (design data); the event board has its own.
    std::vector<int> RVRefillValues{20, 35, 45, 50, 55};
    /// The price of the next gem refill, set at each opening.
    Cost EnergyRefillCost;

    /// World position of the free first-refill button (the energy tutorial points at it).
    glm::vec3 GetFirstRefillButtonPos() const;
    void PurchaseRefill();
    void ShowRVEnergy();
    void OnEnergyRVCompleted();
    void OnFirstRefillButtonPressed();

    void Init(UIController& uiController) override;

protected:
    void Start() override;
    void OnFocus(bool focused) override;
    void OnOpen() override;
    void Update() override;

private:
    void PopulateView();
    void SetupTimer();
    void RVTimerExpired(int multi);
    /// Where the icons of a grant burst from: the panel's centre.
    glm::vec3 BurstPoint() const;

    /// Trackers replaced from inside their own raise, dropped at the next frame.
    std::vector<std::unique_ptr<nest::TimeTracker>> retired_;
};

}  // namespace nest
