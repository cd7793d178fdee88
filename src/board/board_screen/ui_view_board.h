#pragma once

#include "engine/core/handle.h"
#include "foundation/framework/ui_view.h"

namespace nest {

class Button;
class UISafeAreaRect;

/// The screen over the merge board.
// TODO(board): task cards, the item panel, storage, the reward stack and the tutorial gating.
class UIViewBoard : public UIView<UIViewBoard> {
public:
    /// Back to the home set.
    Handle<Button> HomeButton;
    /// Keeps the bottom clear for the banner while the ad manager says it may show.
    Handle<UISafeAreaRect> SafeArea;

    void Init(UIController& uiController) override;
};

}  // namespace nest
