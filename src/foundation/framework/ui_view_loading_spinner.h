#pragma once

#include "foundation/framework/ui_view.h"

namespace nest {

/// The overlay shown while a store purchase runs.
class UIViewLoadingSpinner : public UIView<UIViewLoadingSpinner> {
protected:
    void Start() override;

private:
    void OnPurchaseStarted();
    Subscription failed_ = 0;
    Subscription succeeded_ = 0;
};

}  // namespace nest
