#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class Button;

/// The shop's trust fund entry, on its section holder: hidden until the feature was introduced.
class ShopTrustFundUI : public Component {
public:
    Handle<Button> InvestButton;

    /// Opens the purchase window and reports the visit.
    void OnInvestButtonClicked();

protected:
    void Start() override;
};

}  // namespace nest
