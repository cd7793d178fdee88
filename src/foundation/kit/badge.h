#pragma once

#include "engine/core/handle.h"

namespace nest {

class Object;
class RectTransform;
class RoundedRect;
class Text;

/// The red attention dot on a button or a tab, with a number when there is one to tell.
struct Badge {
    Handle<Object> root;
    Handle<RectTransform> rect;
    Handle<RoundedRect> dot;
    Handle<Text> count;
};

/// Builds one on the top-right corner of `parent`; it pulses gently while shown.
Badge BuildBadge(RectTransform& parent, int count = 0);
/// Above 0 shows the number (a pill for two digits and more); 0 leaves a plain dot.
void SetBadgeCount(const Badge& badge, int count);

}  // namespace nest
