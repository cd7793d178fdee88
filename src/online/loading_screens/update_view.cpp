/*
 * Drives the update prompt: Start wires the buttons and fills in the offer, Show opens it, and the
 * forceVersion switch decides whether the player can dismiss it.
 */
#include "online/loading_screens/update_view.h"

#include "engine/data/preferences.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/localization/strings.h"
#include "online/config/server_variables.h"
#include "services/services.h"

namespace nest {

void UpdateView::Start() {
    UpdateButton->OnClick.Add(*this, [this] { OnUpdateClick(); });
    CloseButton->OnClick.Add(*this, [this] { Hide(); });
    Desc->text = Strings::Get("TIME_TO_UPDATE") + " <sprite name=\"Gem\"> 5 !";
}

void UpdateView::Show() {
    Canvas->SetEnabled(true);
    if (Frame.root) PlayPopupOpen(Frame);
    // Read when the prompt opens, so the server variables have to be loaded before Show.
    if (ServerVariables::Vars().forceVersion) CloseButton->GetObject().SetActive(false);
}

void UpdateView::Hide() {
    Canvas->SetEnabled(false);
}

bool UpdateView::IsOpen() const {
    return Canvas && Canvas->Enabled();
}

void UpdateView::OnUpdateClick() {
    GetApp().GetPlatform().OpenAddress(GetServices().GetSettings().links.storePage);
    GetApp().GetPreferences().SetInt(kGiveUpdateGemsKey, 0);
    // A forced prompt stays up, so it is still there when the player returns from the store.
    if (!ServerVariables::Vars().forceVersion) Hide();
}

}  // namespace nest
