#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class Button;
class Graphic;
class Image;
class LookIcon;
class Object;

/// One option card of the style panel: the look's picture, its price marks and the highlight that
/// shows it is the one selected.
class UpgradeOptionUI : public Component {
public:
    /// The card's face, tinted with the panel's selected or not-selected colour.
    Handle<Graphic> Container;
    Handle<Image> Icon;
    /// Renders the look's picture into `Icon`.
    Handle<LookIcon> Picture;
    Handle<nest::Button> Button;
    Handle<Object> Highlight;
    /// Shown when the look is owned: it can be chosen for free.
    Handle<Object> FreeText;
};

}  // namespace nest
