#pragma once

#include "engine/core/handle.h"
#include "foundation/framework/ui_view.h"

namespace nest {

class Button;
class IAPHolidayOffer;

/// The screen of the holiday bundle's pop-up.
class UIViewHolidayIAP : public UIView<UIViewHolidayIAP> {
public:
    Handle<IAPHolidayOffer> HolidayOffer;
    Handle<Button> CloseButton;

    void Init(UIController& uiController) override;

protected:
    void OnOpen() override;
    void OnClose() override;
};

}  // namespace nest
