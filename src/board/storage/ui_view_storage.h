#pragma once

#include "economy/wallets/cost.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "foundation/framework/ui_view.h"
#include "foundation/kit/popup_frame.h"

namespace nest {

class Button;
class Object;
class RectTransform;
class StorageItemUI;
class Text;

/// The storage pop-up: one widget per owned slot with its stored piece, and the slot to buy next.
/// It also drives the storage button of the board screen that opens it and takes dropped pieces.
class UIViewStorage : public UIView<UIViewStorage> {
public:
    /// Turn of the highlight, in degrees per second.
    static constexpr float kGlowTurn = -50.0f;

    Handle<Button> CloseButton;
    /// The board screen's storage button.
    Handle<Button> StorageButton;
    Handle<Button> PurchaseButton;
    /// The slot widgets, then the buy slot.
    Handle<RectTransform> Container;
    Handle<Object> PurchaseSlot;
    Handle<Text> CostText;
    /// The highlight of the storage button while a piece is dragged over it.
    Handle<RectTransform> AddGlow;
    Handle<Object> AddGlowParticle;
    PopupFrame Frame;
    /// The panel's height without slots, and what each row of four slots adds; the panel fits the
    /// slots shown when both are set.
    float PanelBaseHeight = 0;
    float PanelRowHeight = 0;

    void Init(UIController& uiController) override;

    /// Shows as many slots as are owned, each with its record, and the buy slot below 16.
    void SetupStorage();
    /// Feedback after a piece was stored.
    void OnAddedToStorage();
    void ToggleAddGlow(bool toggle);
    void EnableStorageButton();
    void DisableStorageButton();
    /// The price of the next slot on the buy slot, and its purchase on the button.
    void SetupBuy();
    void OnBuySlotClick(Cost cost);

protected:
    void OnOpen() override;
    void Update() override;

private:
    static Routine<> OpenShopForSlot(Handle<UIViewStorage> view);

    Cost nextCost_;
};

}  // namespace nest
