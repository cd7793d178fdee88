#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/sequence_ref.h"
#include "engine/tween/tween_ref.h"
#include "foundation/kit/tutorial_pointer.h"

namespace nest {

class RectTransform;

/// Puts a UI object's pivot on a point of its canvas (units, y up), whatever its parent.
void PlaceAtCanvasPoint(RectTransform& rect, glm::vec2 canvasPoint);

/// A pointing hand that taps on a spot, or slides from one spot to another and starts again. It
/// never takes a tap.
class TutorialFinger : public Component {
public:
    static constexpr float kDragSeconds = 1.5f;
    static constexpr float kDragDelay = 0.25f;

    TutorialPointer pointer;

    /// Shows the hand tapping at `canvasPoint`.
    void ShowTap(glm::vec2 canvasPoint);
    /// Shows the hand at `from`; after a short delay it slides to `to`, jumps back and slides again.
    void ShowDrag(glm::vec2 from, glm::vec2 to);
    void Hide();
    bool Showing() const;
    /// Where it points now, in canvas units, and where a drag ends (the start itself for a tap).
    glm::vec2 From() const { return from_; }
    glm::vec2 To() const { return to_; }
    bool Drags() const { return drags_; }

private:
    void Stop();

    SequenceRef tap_;
    TweenRef slide_;
    glm::vec2 from_{0, 0};
    glm::vec2 to_{0, 0};
    bool drags_ = false;
};

/// Dims the whole screen except a round window on the spot that matters. It never takes a tap.
class TutorialMask : public Component {
public:
    Handle<RectTransform> hole;

    void ShowAt(glm::vec2 canvasPoint);
    void Hide();
};

TutorialFinger& BuildTutorialFinger(RectTransform& parent);
TutorialMask& BuildTutorialMask(RectTransform& parent);

}  // namespace nest
