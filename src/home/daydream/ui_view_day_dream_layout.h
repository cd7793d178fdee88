#pragma once

#include <vector>

namespace nest {

class Object;
class UIViewDayDream;
struct DayDreamData;

/// Builds the Daydream tab under the UI root, closed: on the album's page, a scrolling list with one
/// entry per puzzle of `puzzles`, and the info button above it.
UIViewDayDream& BuildUIViewDayDream(Object& uiRoot, const std::vector<DayDreamData>& puzzles);

}  // namespace nest
