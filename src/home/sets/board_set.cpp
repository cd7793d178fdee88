/*
 * Opens and closes the board screen together with the set, the set going first.
 */
#include "home/sets/board_set.h"

#include "board/board_screen/ui_view_board.h"

namespace nest {

void BoardSet::Open() {
    Set::Open();
    UIViewBoard::Open();
}

void BoardSet::Close() {
    Set::Close();
    UIViewBoard::Close();
}

}  // namespace nest
