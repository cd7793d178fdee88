#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class Button;
class Object;
class TrustFundOfferUI;

/// The purchase window: one card per plan and a help panel that tells how the plans pay.
class TrustFundPurchaseWindow : public Component {
public:
    Handle<Button> InfoButton;
    Handle<Button> CloseButton;
    std::vector<Handle<TrustFundOfferUI>> Offers;
    Handle<Object> InfoWindow;
    Handle<Button> CloseInfoButton;

    /// Refreshes every card, then shows the window.
    void Show();
    void ShowInfo();
    void HideInfo();

protected:
    void Start() override;
};

}  // namespace nest
