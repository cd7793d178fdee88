#pragma once

#include <glm/glm.hpp>

namespace nest {

class Object;
class ObjectPooler;
class RectTransform;
class Text;

/// The floating tags' cream bubble on `root`, `size` big, standing on the point its pointer touches
/// (the root's pivot): returns the body to fill.
RectTransform& BuildTagBubble(Object& root, glm::vec2 size);
/// The one-line name across the top of the body, `size` big, in `font`.
Text& AddTagName(RectTransform& body, glm::vec2 size, float font);
/// The green arrow at the body's top-right corner that pulses while the player can pay.
Object& AddTagNotify(RectTransform& body);

/// Adds the "UpgradeTag" ring to the UI pool, before it wakes; the copies live under `container`
/// (the home screen's layer of upgrade tags).
void AddUpgradeTagPool(ObjectPooler& uiPool, Object& container);

}  // namespace nest
