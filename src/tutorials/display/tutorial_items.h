#pragma once

#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class Object;
class RectTransform;
class TutorialFinger;
class TutorialSequence;

// The display items of the tutorials: each is a full-screen object under its sequence, hidden until
// a step shows it, holding a speech card, a catcher for a tap anywhere, and pointers that follow
// what they point at. Only an item with a catcher takes taps.

/// Where a speech card stands: its top edge `offset` units below the screen's top, its bottom edge
/// that far above the bottom, or its centre that far above the middle.
enum class CardPlace { Top, Bottom, Centre };

/// A new empty item, appended to the sequence's `DisplayItems`, hidden.
Object& AddItem(TutorialSequence& seq, const std::string& name);
/// The narrator's card saying `textKey`; with `tapHint` it also says that a tap goes on.
RectTransform& AddSpeechCard(Object& item, const std::string& textKey, CardPlace place, float offset,
                             bool tapHint = false);
/// A transparent cover under everything else of the item: a tap anywhere goes on to the next step.
/// Named "TutorialCatcher" for the driver.
void AddCatcher(Object& item, TutorialSequence& seq);

/// Where a pointer of an item points, in canvas units: a tap at `from`, or a drag to `to`.
struct HintSpot {
    glm::vec2 from{0, 0};
    glm::vec2 to{0, 0};
    bool drag = false;
};

/// Keeps a pointer on a spot that may move (a piece, a card): asks for it each frame, hides the
/// pointer while there is none, and starts it again when the spot moves.
class TutorialHint : public Component {
public:
    std::function<std::optional<HintSpot>()> spot;
    Handle<TutorialFinger> finger;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Refresh(bool force);

    std::optional<HintSpot> shown_;
};

/// A pointer in the item that follows `spot`.
TutorialHint& AddHint(Object& item, std::function<std::optional<HintSpot>()> spot);

}  // namespace nest
