#include "board/boosters/booster_piece_layout.h"

#include "board/boosters/booster_piece.h"
#include "board/generators/piece_badge_layout.h"
#include "engine/core/object.h"

namespace nest {

namespace {
/// The top-left corner, clear of the checks below and of any clock.
constexpr glm::vec2 kActiveOffset{-0.32f, 0.32f};
constexpr float kActiveSize = 0.34f;
}  // namespace

BoosterPiece& AddBoosterPiece(Object& root) {
    auto& booster = root.AddComponent<BoosterPiece>();
    booster.ActiveIcon =
        AddPieceBadge(root, "ActiveIcon", "board/kinds/booster_badge", kActiveOffset, kActiveSize);
    return booster;
}

}  // namespace nest
