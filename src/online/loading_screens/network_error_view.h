#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/kit/popup_frame.h"

namespace nest {

class Button;
class Canvas;
class LoadingController;

/// The loading scene's overlay for a server that cannot be reached: OK hides it and tries again.
class NetworkErrorView : public Component {
public:
    Handle<LoadingController> _loadingController;
    Handle<nest::Canvas> Canvas;
    Handle<Button> OkayButton;

    /// The panel that pops in as the overlay shows.
    PopupFrame Frame;

    void Show();
    void Hide();
    bool IsOpen() const;
    /// Runs the loading scene's server steps again; returns at once.
    void RetryConnection();

protected:
    void Start() override;

private:
    void OnOkayClick();
};

}  // namespace nest
