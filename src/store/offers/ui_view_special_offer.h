#pragma once

#include "engine/core/handle.h"
#include "foundation/framework/ui_view.h"

namespace nest {

class Button;
class IAPSpecialOffer;
class Object;
class Sprite;

/// The screen of the special offers' pop-up, and the keeper of the home screen's column of offer
/// buttons; its logic is `IAPSpecialOffer`.
class UIViewSpecialOffer : public UIView<UIViewSpecialOffer> {
public:
    Handle<IAPSpecialOffer> SpecialOffer;
    Handle<Button> CloseButton;
    /// The home screen's column of offer buttons.
    Handle<Object> OfferWall;
    /// The picture of the last-chance message.
    const Sprite* OfferExpiredSprite = nullptr;

    void Init(UIController& uiController) override;
    /// Shows or hides the home's offer column, and the event button with it.
    void ToggleOfferWall(bool on);
    /// `ToggleOfferWall` on the scene's screen, if there is one.
    static void SetOfferWall(bool on);

protected:
    void OnOpen() override;
    void OnClose() override;
};

}  // namespace nest
