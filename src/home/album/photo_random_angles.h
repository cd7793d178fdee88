#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class Object;

/// Gives a photo card a hand-placed look: the card, its caption and its tape each sit a little askew.
class PhotoRandomAngles : public Component {
public:
    static constexpr float kTextTurn = 8.0f;
    static constexpr float kTapeTurn = 8.0f;
    static constexpr float kCardTurn = 4.0f;

    Handle<Object> AgeText;
    Handle<Object> tape;

protected:
    void Start() override;
};

}  // namespace nest
