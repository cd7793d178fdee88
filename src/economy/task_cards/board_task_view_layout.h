#pragma once

namespace nest {

class BoardTaskView;
class Object;
class ObjectPooler;
class RectTransform;

/// Builds the scrollable row of task cards over `area` (the board screen's task strip), with the
/// placeholder card in it.
BoardTaskView& BuildBoardTaskView(RectTransform& area);
/// Adds the ring of request cards ("RequestUI"), as many as the longest main task list, to the UI pool
/// before it wakes; the copies live in the board screen's row.
void AddTaskCardPool(ObjectPooler& uiPool, Object& uiRoot);

}  // namespace nest
