#pragma once

#include <string>

#include "foundation/kit/kit_button.h"

namespace nest {

class RectTransform;
class Text;

/// A place's name on a ribbon low on the screen, with the red round way back beside it.
struct PlaceRibbon {
    Text* title = nullptr;
    KitButton close;
};

/// Builds the ribbon on `canvas`, its centre `ribbonY` above the screen's foot, shifted left so that the
/// ribbon and the close button, named `closeName`, stand centred together; the close button sits level
/// with the ribbon's front band.
PlaceRibbon BuildPlaceRibbon(RectTransform& canvas, float ribbonY, const std::string& title,
                             const std::string& closeName);

}  // namespace nest
