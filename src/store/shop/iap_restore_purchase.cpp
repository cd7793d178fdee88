/*
 * Runs a restore request from one button and shows its outcome there for kResultSeconds before the
 * button returns to its first state.
 */
#include "store/shop/iap_restore_purchase.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "store/purchasing/purchase_manager.h"

namespace nest {

namespace {
// The store's own words; they stay in English.
constexpr const char* kRestoreText = "RESTORE PURCHASE";
constexpr const char* kSuccessText = "RESTORE SUCCESS";
constexpr const char* kFailText = "RESTORE FAIL";
}  // namespace

void IAP_RestorePurchase::Setup() {
    if (Text) Text->text = kRestoreText;
    if (Button) {
        Button->OnClick.RemoveOwner(*this);
        Button->OnClick.Add(*this, [this] { OnPress(); });
    }
}

void IAP_RestorePurchase::OnPress() {
    // Stays set from the press until the result has been taken down, so further presses start no
    // second request.
    if (_restoring) return;
    _restoring = true;
    // A handle rather than a bare this, since the answer may come after the component is gone.
    Handle<IAP_RestorePurchase> self(this);
    PurchaseManager::Instance().RestorePurchases([self](bool success) {
        if (self) self->StartRoutine(ShowResult(self, success));
    });
}

Routine<> IAP_RestorePurchase::ShowResult(Handle<IAP_RestorePurchase> self, bool success) {
    if (self->Button) self->Button->interactable = false;
    if (self->Text) self->Text->text = success ? kSuccessText : kFailText;
    co_await SecondsRealtime(kResultSeconds);
    // The component may have been destroyed during the wait.
    if (!self) co_return;
    if (self->Button) self->Button->interactable = true;
    if (self->Text) self->Text->text = kRestoreText;
    self->_restoring = false;
}

}  // namespace nest
