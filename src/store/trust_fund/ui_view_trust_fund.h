#pragma once

#include "engine/core/handle.h"
#include "foundation/framework/ui_view.h"

namespace nest {

class TrustFundCollectWindow;
class TrustFundPurchaseWindow;

/// The trust fund's screen: the purchase window with a card per plan, or the collect window that
/// pays one daily claim.
class UIViewTrustFund : public UIView<UIViewTrustFund> {
public:
    Handle<TrustFundPurchaseWindow> PurchaseWindow;
    Handle<TrustFundCollectWindow> CollectWindow;

    /// Opens the screen on its purchase window.
    void ShowPurchaseWindow();

protected:
    void OnClose() override;
};

}  // namespace nest
