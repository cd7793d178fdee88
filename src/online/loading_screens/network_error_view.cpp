/*
 * Shows and hides the network-error overlay by switching its canvas, and on OK starts the
 * connection steps again.
 */
#include "online/loading_screens/network_error_view.h"

#include "engine/data/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "foundation/startup/loading_controller.h"

namespace nest {

void NetworkErrorView::Start() {
    OkayButton->OnClick.Add(*this, [this] { OnOkayClick(); });
}

void NetworkErrorView::Show() {
    Canvas->SetEnabled(true);
    if (Frame.root) PlayPopupOpen(Frame);
}

void NetworkErrorView::Hide() {
    Canvas->SetEnabled(false);
}

bool NetworkErrorView::IsOpen() const {
    return Canvas && Canvas->Enabled();
}

void NetworkErrorView::OnOkayClick() {
    Hide();
    RetryConnection();
}

void NetworkErrorView::RetryConnection() {
    LogInfo("Trying to re-connect to Nakama");
    // The routine is started on the loading controller, so the retry is not tied to this view,
    // which has just been hidden.
    _loadingController->StartRoutine(_loadingController->ConnectToServer());
}

}  // namespace nest
