#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace nest {

class Button;
class CanvasGroup;
class Object;
class PremiumOptionUI;
class Text;
class UpgradeData;
class UpgradeTag;

/// The panel that sells one renovation upgrade: its name, what it does, its star price and the
/// button that buys it. After a purchase it offers the upgrade's styles, plays its story and closes,
/// and the upgrades that have become available get their tags.
class QuestPanel : public Component {
public:
    using OnUpdatePurchasedDelegate = Event<UpgradeData&>;

    static constexpr float kPopSeconds = 0.25f;
    static constexpr float kZoomSeconds = 0.5f;
    static constexpr float kHapticWait = 0.1f;
    static constexpr float kCloseDelay = 1.0f;
    static constexpr float kAfterDialogDelay = 0.25f;
    static constexpr float kStatusDelay = 0.5f;
    static constexpr const char* kCloudPool = "UpgradeCloud";

    /// Raised after a purchase made through this panel.
    OnUpdatePurchasedDelegate OnUpdatePurchased;
    Handle<Text> Title;
    Handle<Text> Desc;
    Handle<Text> CostText;
    /// The star before the price, hidden when the upgrade is free.
    Handle<Object> CostIcon;
    Handle<Button> DoItButton;
    Handle<Button> CloseButton;
    /// The groups that let the tutorials take the two buttons' input away.
    Handle<CanvasGroup> DoItGroup;
    Handle<CanvasGroup> CloseGroup;
    /// The cream panel, which pops in each time the panel opens.
    Handle<Object> Panel;
    /// Covers the home screen while a purchase plays out, so that no tap reaches what lies behind.
    Handle<Object> SequenceBlocker;
    /// The parent of the floating upgrade tags, set by the home screen; hidden while the panel is open.
    Handle<Object> TagContainer;
    Handle<nest::PremiumOptionUI> PremiumOptionUI;
    Handle<UpgradeData> _CachedData;
    Handle<UpgradeTag> _CachedTag;
    RoutineHandle PurchaseDelayRoutine;

    /// Opens the panel for `data`, whose tag `tag` was tapped.
    void Show(UpgradeData& data, UpgradeTag* tag);
    /// The do-it button.
    void HandlePurchase();
    /// Closes the panel and gives the home screen back.
    void Close();
    /// The do-it and close buttons stop taking input.
    void DisableInput();
    /// The do-it button takes input again, the close button only with `enableCloseBtn`.
    void EnableInput(bool enableCloseBtn);
    /// The do-it button's canvas position (the tutorial's finger).
    glm::vec3 GetDoItBtnPos() const;
    void ResetData();
    /// What follows a purchase: the style choice, the story, closing, the new tags. Runs on the scene
    /// controller, so it goes on while the panel is closed.
    static Routine<> DidPurchaseDelay(Handle<QuestPanel> panel, Handle<UpgradeData> data,
                                      bool premiumOptions);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    /// The do-it button's centre on the canvas, where messages and flying stars start.
    glm::vec3 DoItCanvasPoint() const;

    bool wired_ = false;
};

}  // namespace nest
