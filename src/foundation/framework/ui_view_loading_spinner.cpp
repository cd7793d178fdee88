#include "foundation/framework/ui_view_loading_spinner.h"

#include "store/purchasing/purchase_manager.h"

namespace nest {

void UIViewLoadingSpinner::Start() {
    PurchaseManager::Instance().OnPurchaseStarted.Add(*this, [this] { OnPurchaseStarted(); });
}

void UIViewLoadingSpinner::OnPurchaseStarted() {
    Open();
    // The purchase layer drops its end listeners after every purchase, so each start listens afresh.
    PurchaseManager& purchases = PurchaseManager::Instance();
    purchases.OnPurchaseItemFailed.Remove(failed_);
    purchases.OnPurchaseSuccess.Remove(succeeded_);
    failed_ = purchases.OnPurchaseItemFailed.Add(*this, [](PurchaseFailureReason) { Close(); });
    succeeded_ = purchases.OnPurchaseSuccess.Add(*this, [] { Close(); });
}

}  // namespace nest
