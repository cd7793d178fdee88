/*
 * Plays the pop-up's opening on the offer's frame before the base open step, and tells the offer
 * about a close after the base close step; without an offer the base steps still run.
 */
#include "store/holiday/ui_view_holiday_iap.h"

#include "engine/ui/button.h"
#include "foundation/kit/popup_frame.h"
#include "store/holiday/iap_holiday_offer.h"

namespace nest {

void UIViewHolidayIAP::Init(UIController& uiController) {
    UIView::Init(uiController);
    if (CloseButton) CloseButton->OnClick.Add(*this, [] { Close(); });
}

void UIViewHolidayIAP::OnOpen() {
    if (HolidayOffer) PlayPopupOpen(HolidayOffer->Popup.frame);
    UIView::OnOpen();
}

void UIViewHolidayIAP::OnClose() {
    UIView::OnClose();
    if (HolidayOffer) HolidayOffer->OnClose();
}

}  // namespace nest
