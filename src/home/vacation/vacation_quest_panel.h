#pragma once

#include <glm/glm.hpp>

#include "engine/core/app.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace nest {

class Button;
class CanvasGroup;
class GoalPrereqProgress;
class Object;
class Text;
class VacationUIProgress;
class VacationUpgradeData;
class VacationUpgradeProgress;
class VacationUpgradeTag;

/// The panel that sells one vacation upgrade: its name, its goal and how far the player has come,
/// its gem price, and, once the goal is met, the button that buys it. After a purchase the upgrade
/// pops in, its story plays, the panel closes and the upgrades that have opened get their tags.
class VacationQuestPanel : public Component {
public:
    using OnVacationQuestPanelShownDeletegate = Event<>;

    static constexpr float kPopSeconds = 0.25f;
    static constexpr float kHapticWait = 0.1f;
    static constexpr float kCloseDelay = 1.0f;
    static constexpr float kAfterDialogDelay = 0.25f;
    static constexpr float kStatusDelay = 0.5f;
    /// The view name the shop is told when the player is short of gems.
    static constexpr const char* kShopView = "VisitVacationView";

    /// Raised whenever a vacation quest panel is shown.
    static OnVacationQuestPanelShownDeletegate& onVacationQuestPanelShown() {
        return App::Current().Static<Statics>().shown;
    }

    Handle<Text> _title;
    /// The price on the purchase button, and the price shown while the goal is open.
    Handle<Text> _buttonPriceText;
    Handle<Text> _panelPriceText;
    Handle<GoalPrereqProgress> _prereqProgress;
    Handle<Button> _doItButton;
    Handle<Button> _closeButton;
    /// The groups that let a tutorial take the two buttons' input away.
    Handle<CanvasGroup> _doItGroup;
    Handle<CanvasGroup> _closeGroup;
    /// The parent of the floating tags; hidden while the panel is open.
    Handle<Object> _tagContainer;
    /// The purchase count on the visit screen and on the album's entry.
    Handle<VacationUpgradeProgress> _progressBar;
    Handle<VacationUIProgress> _uiProgressBar;
    /// The price while the goal is open.
    Handle<Object> _price;
    /// Shown once the goal is met; shown while it is open.
    Handle<Object> _hammerIcon;
    Handle<Object> _barrierIcon;
    /// The cream panel, which pops in each time the panel opens.
    Handle<Object> _panel;
    Handle<VacationUpgradeData> _cachedData;
    Handle<VacationUpgradeTag> _cachedTag;
    RoutineHandle _purchaseDelayRoutine;

    /// Opens the panel for `data`, whose tag `tag` was tapped.
    void Show(VacationUpgradeData& data, VacationUpgradeTag* tag);
    /// The purchase button: buys the upgrade, or sends a player short of gems to the shop.
    void HandlePurchase();
    /// Closes the panel and gives the tags and the close button back.
    void Close();
    /// For the tutorials: the purchase and close buttons stop taking input.
    void DisableInput();
    /// The purchase button takes input again, the close button only with `enableCloseBtn`.
    void EnableInput(bool enableCloseBtn);
    /// The purchase button's canvas position.
    glm::vec3 GetDoItBtnPos() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    struct Statics {
        OnVacationQuestPanelShownDeletegate shown;
    };
    /// What follows a purchase; runs on the scene controller, so it goes on while the panel is closed.
    static Routine<> PurchaseDelay(Handle<VacationQuestPanel> panel, Handle<VacationUpgradeData> data);
    void SetGoalIcon(bool met);

    bool wired_ = false;
};

}  // namespace nest
