#pragma once

#include "engine/core/handle.h"
#include "foundation/framework/ui_view.h"

namespace nest {

class Button;
class Text;

/// The overlay while a puzzle is visited: its title and the way back to the album.
class UIViewVisitDaydream : public UIView<UIViewVisitDaydream> {
public:
    /// From closing the overlay to the album opening again, the set back home meanwhile.
    static constexpr float kAlbumDelay = 0.5f;

    Handle<Button> CloseButton;
    Handle<Text> Title;

    /// Shows or hides the way back (a tutorial hides it while it guides).
    void ToggleCloseButton(bool toggle);
    void Init(UIController& uiController) override;

protected:
    void OnOpen() override;
    void OnClose() override;
};

}  // namespace nest
