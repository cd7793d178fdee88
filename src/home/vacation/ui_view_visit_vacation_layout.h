#pragma once

namespace nest {

class Object;
class UIViewVisitVacation;

/// Builds the visit screen under the UI root, closed: the layer of tags over the room, a cream card
/// under the top bar with the purchase count and its three energy milestones, the ribbon naming the
/// place with the red close button at the foot, and the quest panel.
UIViewVisitVacation& BuildUIViewVisitVacation(Object& uiRoot);

}  // namespace nest
