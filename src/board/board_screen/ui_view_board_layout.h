#pragma once

namespace nest {

class Object;
class UIViewBoard;

/// Builds the board screen under the UI root: the button back home.
// TODO(board): the task cards, item panel, storage and reward stack.
UIViewBoard& BuildUIViewBoard(Object& uiRoot);

}  // namespace nest
