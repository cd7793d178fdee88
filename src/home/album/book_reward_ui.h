#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/records/merge_type.h"

namespace nest {

class Button;

/// The claim button on a level card of the collections book: one gem for a newly reached level.
class BookRewardUI : public Component {
public:
    static constexpr int kGems = 1;
    static constexpr float kFlightSeconds = 0.2f;

    Handle<nest::Button> Button;
    /// 0-based.
    int Level = 0;
    MergeType Type = MergeType::None;

    /// Sends the gem flying to the top bar, paid on arrival; the prize's record goes at once.
    void Claim();

protected:
    void Start() override;
};

}  // namespace nest
