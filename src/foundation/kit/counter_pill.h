#pragma once

#include <string>

#include "engine/core/handle.h"
#include "foundation/kit/kit_button.h"

namespace nest {

class Image;
class Object;
class RectTransform;
class RoundedRect;
class Text;

/// A top-bar counter: the currency's icon overlapping the left end of a rounded pill that holds the
/// amount, and, when asked for, a green "+" at its right end that leads to the store.
struct CounterPill {
    Handle<Object> root;
    Handle<RectTransform> rect;
    Handle<RoundedRect> pill;
    Handle<Image> icon;
    Handle<Text> value;
    KitButton plus;  // empty without one
};

/// Builds one under `parent`, centred, `width` wide including the icon and the "+".
CounterPill BuildCounterPill(RectTransform& parent, const std::string& icon, const std::string& value,
                             float width, bool plusButton);

}  // namespace nest
