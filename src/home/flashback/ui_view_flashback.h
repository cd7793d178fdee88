#pragma once

#include "engine/core/handle.h"
#include "foundation/framework/ui_view.h"

namespace nest {

class Button;

/// The screen over a flashback: the visited room's title and the way back. Closing it, by any path,
/// ends the flashback.
class UIViewFlashback : public UIView<UIViewFlashback> {
public:
    Handle<Button> CloseButton;

    void Init(UIController& uiController) override;

protected:
    void OnClose() override;
};

}  // namespace nest
