/*
 * Hides the shop's trust fund entry until the introduction has left its preference key, and sends
 * clicks on its button to the purchase window and to analytics.
 */
#include "store/trust_fund/shop_trust_fund_ui.h"

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/data/preferences.h"
#include "engine/ui/button.h"
#include "online/analytics/analytics.h"
#include "store/trust_fund/trust_fund_controller.h"
#include "store/trust_fund/ui_view_trust_fund.h"

namespace nest {

void ShopTrustFundUI::Start() {
    if (InvestButton) InvestButton->OnClick.Add(*this, [this] { OnInvestButtonClicked(); });
    // The key is looked up at start; the controller's introduction later activates its ShopUI
    // itself.
    if (!GetApp().GetPreferences().HasKey(TrustFundController::kPopupPref)) GetObject().SetActive(false);
}

void ShopTrustFundUI::OnInvestButtonClicked() {
    if (UIViewTrustFund* view = UIViewTrustFund::Instance()) view->ShowPurchaseWindow();
    Analytics::DDNA_LogEvent_uiInteraction("enter", "store", "trustfund", "purchase", "", "");
}

}  // namespace nest
