#pragma once

#include <string>

#include <glm/glm.hpp>

namespace nest {

class BoardTaskView;
class CanvasGroup;
struct KitButton;
class MergeObjectUI;
class Object;
class ObjectPooler;
class RectTransform;

/// The size of every card in the row.
inline constexpr glm::vec2 kTaskCardSize{300, 366};

/// A child of `parent` of `size`, anchored and pivoted at `anchor`, moved by `offset`.
RectTransform& Pinned(RectTransform& parent, std::string name, glm::vec2 anchor, glm::vec2 offset,
                      glm::vec2 size);
/// Paints `card` as a card of the row (cream, with a lip and a cocoa border) and adds the canvas
/// group that fades it in and out.
CanvasGroup& AddCardFace(RectTransform& card);
/// A card's complete button across its foot, named `name` for the driver and hidden until the task can
/// be completed.
KitButton BuildCompleteButton(RectTransform& foot, std::string name, glm::vec2 size);
/// A requirement slot of a task card under `row`: the picture in a well, the check mark on its
/// corner, the count under it.
MergeObjectUI& BuildTaskSlot(RectTransform& row, int index);
/// Builds the scrollable row of task cards over `area` (the board screen's task strip), with the
/// placeholder card in it.
BoardTaskView& BuildBoardTaskView(RectTransform& area);
/// Adds the ring of request cards ("RequestUI"), as many as the longest main task list, to the UI pool
/// before it wakes; the copies live in the board screen's row.
void AddTaskCardPool(ObjectPooler& uiPool, Object& uiRoot);

}  // namespace nest
