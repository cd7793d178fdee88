#pragma once

#include <optional>

#include "tutorials/display/tutorial_items.h"

namespace nest {

class RectTransform;

/// A tap on `rect` while it stands on a visible screen, or none.
std::optional<HintSpot> VisibleSpot(const RectTransform* rect);
/// A tap on the home screen's album button while the home shows it and the album is closed; `button`
/// empty: the home's own button.
std::optional<HintSpot> AlbumButtonSpot(const RectTransform* button);

}  // namespace nest
