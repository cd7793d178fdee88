#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace nest {

class DayDreamPieceData;

/// The pieces of one puzzle size in the daydream set: child n is piece n. Plays the celebration
/// of a finished puzzle.
class DayDreamPuzzle : public Component {
public:
    /// The pieces in child order.
    std::vector<DayDreamPieceData*> Pieces() const;
    /// The celebration: a wave over the pieces, then the whole puzzle swells once.
    void Complete();
    /// Pieces per step of the wave: 2 of 6, 3 of 12, 4 of 20.
    static int WaveGroup(int pieces);

protected:
    /// Leaving the set ends every flight and the wave, and puts each piece back in its place.
    void OnDisable() override;

private:
    Routine<> Wave();
};

}  // namespace nest
