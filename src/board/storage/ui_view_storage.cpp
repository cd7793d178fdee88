/*
 * Runs the storage pop-up and the button that opens it. Opening fills the slot widgets from
 * StorageController and reads the next price. A purchase either pays, adds a slot and refreshes
 * both, or sends the player to the shop when the price is out of reach. The remaining methods give
 * feedback on the storage button while pieces are dragged or stored.
 */
#include "board/storage/ui_view_storage.h"

#include "board/grid/board.h"
#include "board/storage/storage_controller.h"
#include "board/storage/storage_item_ui.h"
#include "economy/wallets/currency_manager.h"
#include "engine/core/app.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/audio/haptic_controller.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "foundation/presentation/anim_mgr.h"
#include "services/haptics/haptics.h"
#include "services/services.h"
#include "store/shop/ui_view_shop.h"

namespace nest {

namespace {
constexpr float kShopDelay = 0.15f;
constexpr float kScrollDelay = 0.35f;
constexpr int kSlotsPerRow = 4;
}  // namespace

void UIViewStorage::Init(UIController& uiController) {
    UIView::Init(uiController);
    if (CloseButton) CloseButton->OnClick.Add(*this, [] { UIViewStorage::Close(); });
    if (StorageButton) StorageButton->OnClick.Add(*this, [] { UIViewStorage::Open(); });
    // `nextCost_` is read at the moment of the click, so the handler follows each price that
    // SetupBuy sets.
    if (PurchaseButton) PurchaseButton->OnClick.Add(*this, [this] { OnBuySlotClick(nextCost_); });
    ToggleAddGlow(false);
}

void UIViewStorage::OnOpen() {
    SetupStorage();
    SetupBuy();
    if (Frame.panel) PlayPopupOpen(Frame);
    UIView::OnOpen();
}

void UIViewStorage::SetupStorage() {
    if (!Container) return;
    const int owned = PersistentData::Data().StorageSpace;
    StorageController& storage = StorageController::Instance();
    const auto& children = Container->GetObject().Children();
    int shown = 0;
    // The child index doubles as the slot number, so the slot widgets must come before the buy
    // slot in the container.
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        Object& child = *children[i];
        if (PurchaseSlot && &child == PurchaseSlot.Get()) {
            // The buy slot disappears once all 16 slots are owned; while visible it counts towards
            // the rows below.
            child.SetActive(owned < StorageController::kMaxSlots);
            shown += child.ActiveSelf() ? 1 : 0;
            continue;
        }
        child.SetActive(i < owned);
        if (i >= owned) continue;
        ++shown;
        if (auto* slot = child.GetComponent<StorageItemUI>()) slot->Setup(storage.GetStoragePiece(i));
    }
    if (Frame.panel && PanelBaseHeight > 0 && PanelRowHeight > 0) {
        // Rounds up to whole rows: 5 owned slots and the buy slot make 6, and (6 + 3) / 4 gives 2
        // rows.
        const int rows = (shown + kSlotsPerRow - 1) / kSlotsPerRow;
        Frame.panel->sizeDelta.y = PanelBaseHeight + rows * PanelRowHeight;
    }
}

void UIViewStorage::SetupBuy() {
    // The number of owned slots is the index of the next price, so this must run again after each
    // purchase.
    nextCost_ = StorageController::Instance().GetCost(PersistentData::Data().StorageSpace);
    if (CostText) CostText->text = nextCost_.MakeString();
}

void UIViewStorage::OnBuySlotClick(Cost cost) {
    if (!CurrencyManager::CanAfford(cost)) {
        StartRoutine(OpenShopForSlot(Handle<UIViewStorage>(this)));
        return;
    }
    GetServices().GetHaptics().Play(HapticPattern::Success);
    SoundController::Instance().PlaySound(SoundType::PurchaseStorage);
    // The count passed along here is the one before the purchase, because the slot is added on the
    // next line.
    CurrencyManager::Use(cost, "bought storage space", std::to_string(PersistentData::Data().StorageSpace));
    StorageController::Instance().PurchaseNewSlot();
    // PurchaseNewSlot has already redrawn the slots through SetupStorage, but the price is
    // refreshed only here.
    SetupBuy();
}

// Static and given a handle, because the view may be gone by the time a wait ends; the handle is
// tested before the view is used.
Routine<> UIViewStorage::OpenShopForSlot(Handle<UIViewStorage> view) {
    co_await Seconds(kShopDelay);
    UIViewShop* shop = UIViewShop::Instance();
    if (!shop) co_return;
    shop->OpenShop(UIViewShop::OpenType::pop_up, "StorageView", "");
    co_await Seconds(kScrollDelay);
    if (view && view->PurchaseSlot) shop->ScrollToGems(view->PurchaseSlot->GetTransform());
}

void UIViewStorage::OnAddedToStorage() {
    if (StorageButton)
        AnimMgr::Animate(Handle<Object>(&StorageButton->GetObject()), AnimMgr::Anim::ButtonSelect, true, 1.0f,
                         0.1f);
    HapticController::Haptic(HapticType::Medium, 0.1f, false);
    if (Board* board = Board::Registered()) board->ClearCurrentSelected();
    ToggleAddGlow(false);
}

void UIViewStorage::ToggleAddGlow(bool toggle) {
    if (AddGlow) AddGlow->GetObject().SetActive(toggle);
    if (AddGlowParticle) AddGlowParticle->SetActive(toggle);
}

void UIViewStorage::EnableStorageButton() {
    if (StorageButton) StorageButton->interactable = true;
}

void UIViewStorage::DisableStorageButton() {
    if (StorageButton) StorageButton->interactable = false;
}

void UIViewStorage::Update() {
    // The highlight turns only while it is visible.
    if (!AddGlow || !AddGlow->GetObject().ActiveInHierarchy()) return;
    Transform& t = AddGlow->GetTransform();
    // Scaling by the frame time keeps the speed independent of the frame rate: at -50 degrees per
    // second, a frame of 0.02 s turns it by -1 degree.
    t.SetLocalEulerZ(t.EulerZ() + kGlowTurn * App::Current().GetClock().DeltaTime());
}

}  // namespace nest
