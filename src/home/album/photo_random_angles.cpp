/*
 * Draws three separate turns once at start; nothing here changes them afterwards.
 */
#include "home/album/photo_random_angles.h"

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/data/random.h"

namespace nest {

void PhotoRandomAngles::Start() {
    Random& random = GetApp().GetRandom();
    if (AgeText) AgeText->GetTransform().SetLocalEulerZ(random.Range(-kTextTurn, kTextTurn));
    if (tape) tape->GetTransform().SetLocalEulerZ(random.Range(-kTapeTurn, kTapeTurn));
    // Angles are local, so a caption parented to the card can lean by 8 + 4 = 12 in total.
    GetTransform().SetLocalEulerZ(random.Range(-kCardTurn, kCardTurn));
}

}  // namespace nest
