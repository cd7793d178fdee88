#pragma once

#include <string>

#include <glm/glm.hpp>

namespace nest {

class ItemInfoWindowUI;
class RectTransform;

/// A level card and the room between cards in a row (its arrow sits in that gap).
inline constexpr glm::vec2 kLevelCardSize{190, 210};
inline constexpr float kLevelCardGap = 34;

/// Builds one level card of a merge chain under `parent`, centred: the level's picture or a question
/// mark, its number, and the arrow towards the next card.
ItemInfoWindowUI& BuildLevelCard(RectTransform& parent, const std::string& name);

}  // namespace nest
