/*
 * Passes the screen's opening and closing on to the offer logic, and switches the home's offer
 * column. The handles may be unset, so each use tests its handle first.
 */
#include "store/offers/ui_view_special_offer.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "foundation/kit/popup_frame.h"
#include "store/offers/iap_special_offer.h"

namespace nest {

void UIViewSpecialOffer::Init(UIController& uiController) {
    UIView<UIViewSpecialOffer>::Init(uiController);
    // A pop-up built without a close button leaves this handle empty, and nothing is subscribed.
    if (CloseButton) CloseButton->OnClick.Add(*this, [] { Close(); });
}

void UIViewSpecialOffer::OnOpen() {
    UIView<UIViewSpecialOffer>::OnOpen();
    if (SpecialOffer) PlayPopupOpen(SpecialOffer->Popup.frame);
}

void UIViewSpecialOffer::OnClose() {
    UIView<UIViewSpecialOffer>::OnClose();
    if (SpecialOffer) SpecialOffer->OnClose();
}

void UIViewSpecialOffer::ToggleOfferWall(bool on) {
    if (OfferWall) OfferWall->SetActive(on);
    // TODO(events): show the home's event button with the column (EventButton::ShowButton / HideButton).
}

void UIViewSpecialOffer::SetOfferWall(bool on) {
    if (UIViewSpecialOffer* view = Instance()) view->ToggleOfferWall(on);
}

}  // namespace nest
