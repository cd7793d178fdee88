#pragma once

#include <string>

#include <glm/glm.hpp>

#include "economy/task_cards/board_task_view.h"
#include "engine/core/handle.h"
#include "foundation/framework/ui_view.h"
#include "foundation/kit/kit_button.h"

namespace nest {

class Button;
class CanvasGroup;
class ItemInfoPanel;
class MoveToUI;
class Object;
class RectTransform;
class UISafeAreaRect;

/// The screen over the merge board: the strip of task cards, the item panel, storage and reward
/// buttons, the way back home with its badge, the shop button and the board's floating messages.
class UIViewBoard : public UIView<UIViewBoard> {
public:
    /// The row of task cards.
    Handle<nest::BoardTaskView> BoardTaskView;
    Handle<nest::ItemInfoPanel> ItemInfoPanel;
    /// Back to the home set.
    Handle<Button> ToHomeButton;
    /// Stops the home button taking pointer input while the tutorials hold it.
    Handle<CanvasGroup> ToHomeGroup;
    /// The badge on the home button: an upgrade is affordable.
    Handle<Object> Attention;
    /// The bonus request card, in the row of task cards.
    Handle<nest::BonusTaskUI> BonusTaskUI;
    /// The shop button; a tutorial points at it.
    Handle<RectTransform> ShopButton;
    Handle<UISafeAreaRect> SafeArea;
    /// Where the reward stack's button sits, beside the item panel.
    Handle<RectTransform> RewardPlace;
    /// The storage button and its highlight, which the storage view drives.
    KitButton StorageButtonLook;
    Handle<RectTransform> StorageGlow;

    void Init(UIController& uiController) override;

    /// Badge on exactly when an upgrade is affordable; hears the soft-currency balance.
    void AffordUpgradeCheck(int amount, int newTotal);
    void ToggleAttention(bool toggle);
    /// A floating text at `position`: with `worldReposition` a world point, seen through the camera of
    /// the set on screen (the home set's while home shows, else the board's); without, a canvas point.
    void ShowMessage(std::string message, glm::vec3 position, bool worldReposition);
    /// The canvas point where a world point shows: through the home camera while home shows, else
    /// through the board camera.
    glm::vec3 WorldToCanvas(glm::vec3 world) const;
    /// A flying-reward icon from the UI pool, placed at this screen's position; null without a pool.
    MoveToUI* CreateMoveToUI();
    nest::ItemInfoPanel* GetItemInfoPanel() const { return ItemInfoPanel.Get(); }
    nest::BoardTaskView* GetBoardTaskView() const { return BoardTaskView.Get(); }
    /// The home button's canvas position (tutorial pointer).
    glm::vec3 GetHomeButtonPos() const;

    /// Task cards, item panel, home button and storage button stop taking input.
    void DisableUI();
    void EnableUI();
    /// `DisableUI`, then with `toggle` the item panel takes input again.
    void ToggleUIForGenerator(bool toggle);
    void DisableAllTasks();
    void EnableAllTasks();
    void DisableInfoPanel();
    void EnableInfoPanel();
    void DisableMetaButton();
    void EnableMetaButton();
    void DisableStorageButton();
    void EnableStorageButton();
    /// Whether the task cards take input.
    bool TasksEnabled() const { return tasksEnabled_; }

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    bool tasksEnabled_ = true;
};

}  // namespace nest
