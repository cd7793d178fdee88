/*
 * Wires the purchase window's buttons and shows it with its cards refreshed; opening the screen
 * around it is left to UIViewTrustFund.
 */
#include "store/trust_fund/trust_fund_purchase_window.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "store/trust_fund/trust_fund_offer_ui.h"
#include "store/trust_fund/ui_view_trust_fund.h"

namespace nest {

void TrustFundPurchaseWindow::Start() {
    if (InfoButton) InfoButton->OnClick.Add(*this, [this] { ShowInfo(); });
    if (CloseInfoButton) CloseInfoButton->OnClick.Add(*this, [this] { HideInfo(); });
    if (CloseButton) CloseButton->OnClick.Add(*this, [] { UIViewTrustFund::Close(); });
}

void TrustFundPurchaseWindow::Show() {
    // Refreshed before the object is switched on, so the window does not come up with old prices
    // or days. Empty handles are skipped.
    for (const Handle<TrustFundOfferUI>& offer : Offers)
        if (offer) offer->Refresh();
    GetObject().SetActive(true);
}

void TrustFundPurchaseWindow::ShowInfo() {
    if (InfoWindow) InfoWindow->SetActive(true);
}

void TrustFundPurchaseWindow::HideInfo() {
    if (InfoWindow) InfoWindow->SetActive(false);
}

}  // namespace nest
