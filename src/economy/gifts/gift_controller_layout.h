#pragma once

namespace nest {

class GiftController;
class Object;

/// Builds the gift pop-up (a screen canvas under the UI root, hidden) and hands its parts to the gift
/// controller of the scene.
void BuildGiftPanel(Object& uiRoot, GiftController& controller);

}  // namespace nest
