#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/kit/popup_frame.h"

namespace nest {

class Button;
class Canvas;
class Text;

/// The loading scene's prompt for a newer version of the game, with 5 gems for updating. A forced
/// update has no close button and never lets the game go on.
class UpdateView : public Component {
public:
    static constexpr const char* kGiveUpdateGemsKey = "give_update_gems";

    Handle<nest::Canvas> Canvas;
    Handle<Button> UpdateButton;
    Handle<Button> CloseButton;
    Handle<Text> Desc;

    /// The panel that pops in as the overlay shows.
    PopupFrame Frame;

    void Show();
    void Hide();
    bool IsOpen() const;

protected:
    void Start() override;

private:
    void OnUpdateClick();
};

}  // namespace nest
