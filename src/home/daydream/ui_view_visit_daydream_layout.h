#pragma once

namespace nest {

class Object;
class UIViewVisitDaydream;

/// Builds the visit overlay under the UI root, closed: the puzzle's name on a ribbon and the red
/// close button beside it, low on the screen under the puzzle.
UIViewVisitDaydream& BuildUIViewVisitDaydream(Object& uiRoot);

}  // namespace nest
