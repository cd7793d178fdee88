#include "board/chests/treasure_piece_layout.h"

#include "board/chests/treasure_piece.h"
#include "board/generators/piece_badge_layout.h"
#include "engine/core/object.h"

namespace nest {

namespace {
/// Low on the chest's front, where a lock would hang.
constexpr glm::vec2 kPadlockOffset{0.0f, -0.18f};
constexpr float kPadlockSize = 0.42f;
}  // namespace

TreasurePiece& AddTreasurePiece(Object& root) {
    auto& chest = root.AddComponent<TreasurePiece>();
    const PieceClockParts clock = AddPieceClock(root);
    chest.Clock = clock.Clock;
    chest.ClockFill = clock.Fill;
    chest.LockIcon = AddPieceBadge(root, "LockIcon", "kit/lock", kPadlockOffset, kPadlockSize);
    return chest;
}

}  // namespace nest
