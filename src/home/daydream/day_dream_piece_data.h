#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class SpriteRenderer;
struct Sprite;

/// One piece of a puzzle in the daydream set: its picture and shadow, and its flight into place.
class DayDreamPieceData : public Component {
public:
    /// Sorting orders: pieces in place over their shadows, a flying piece and its shadow over both.
    static constexpr int kShadowOrder = 2;
    static constexpr int kPieceOrder = 3;
    static constexpr int kFlyingShadowOrder = 4;
    static constexpr int kFlyingPieceOrder = 5;

    int Id = 0;
    /// The piece has been shown in place since its holder was made.
    bool isComplete = false;
    Handle<SpriteRenderer> Renderer;
    Handle<SpriteRenderer> Shadow;
    /// Where the piece lies in its holder when it is in place.
    glm::vec3 PlacePosition{0, 0, 0};

    /// Takes the picture and shadow of the visited puzzle's piece, `units` per picture unit.
    void SetArt(const Sprite& piece, const Sprite& shadow, glm::vec2 pieceUnits, glm::vec2 shadowUnits);
    void ShowRenderer(bool show);
    /// Shown in place at once.
    void ShowInPlace();
    /// Flies in after `delay` seconds: it pops up over the puzzle, spins and drops into its place.
    /// `last`: the piece that completes the puzzle, which plays the celebration once it lands.
    void PlayArrival(float delay, bool last);
    /// Ends any flight or bob at once and puts the piece back in its place, upright and whole.
    void StopAndRestore();

protected:
    void Start() override;

private:
    void Rise();
    void Spin(glm::vec3 recorded, bool last);
    void Land(bool last);
    void SetOrders(bool flying);
};

}  // namespace nest
