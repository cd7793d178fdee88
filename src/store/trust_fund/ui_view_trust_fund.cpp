/*
 * Opens the screen before its purchase window is shown, and hides the collect window on closing,
 * so it cannot linger into the next opening.
 */
#include "store/trust_fund/ui_view_trust_fund.h"

#include "engine/core/object.h"
#include "store/trust_fund/trust_fund_collect_window.h"
#include "store/trust_fund/trust_fund_purchase_window.h"

namespace nest {

void UIViewTrustFund::ShowPurchaseWindow() {
    Open();
    if (PurchaseWindow) PurchaseWindow->Show();
}

void UIViewTrustFund::OnClose() {
    UIView::OnClose();
    if (CollectWindow) CollectWindow->GetObject().SetActive(false);
}

}  // namespace nest
