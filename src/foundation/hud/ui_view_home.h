#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "foundation/framework/ui_view.h"

namespace nest {

class Button;
class UpgradeData;

/// The screen over the home set: the way to the board and the home's buttons.
// TODO(foundation): the age meter, album, daily missions, event button, offer column, quest panel,
// upgrade tags, the attention hint and the tutorial gating.
class UIViewHome : public UIView<UIViewHome> {
public:
    Event<> OnBoardButtonHidden;
    Event<> OnBoardButtonShown;
    /// A premium decor choice was confirmed.
    Event<const UpgradeData&> OnPremiumUpgradeConfirm;

    Handle<Button> ToBoardButton;

    void Init(UIController& uiController) override;
    /// Starts the interstitial clock and goes to the board.
    void ToBoard();
    void HideToBoardButton();
    void ShowToBoardButton();
};

}  // namespace nest
