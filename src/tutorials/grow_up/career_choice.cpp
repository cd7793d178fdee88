/*
 * Replays the popup's opening on each enable once a frame is set.
 */
#include "tutorials/grow_up/career_choice.h"

namespace nest {

void CareerChoice::OnEnable() {
    if (Frame.panel) PlayPopupOpen(Frame);
}

}  // namespace nest
