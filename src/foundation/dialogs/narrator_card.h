#pragma once

namespace nest {

class RectTransform;
class RoundedRect;

// The look of what the narrator says, shared by the story dialogs and the tutorials' cards.

/// The cream card with its border and soft shadow, over the whole of `rect`.
RoundedRect& AddNarratorCardShape(RectTransform& rect);
/// The narrator's round badge with the chick, `size` across, under `parent`; place it through the
/// returned rectangle.
RectTransform& AddNarratorBadge(RectTransform& parent, float size);

}  // namespace nest
