#include "board/generators/generator_piece_layout.h"

#include "board/generators/generator_piece.h"
#include "board/generators/piece_badge_layout.h"
#include "engine/core/object.h"

namespace nest {

namespace {
/// The top-left corner, clear of the clock and of the task check.
constexpr glm::vec2 kEnergyOffset{-0.32f, 0.32f};
constexpr float kEnergySize = 0.34f;
}  // namespace

GeneratorPiece& AddGeneratorPiece(Object& root) {
    auto& generator = root.AddComponent<GeneratorPiece>();
    const PieceClockParts clock = AddPieceClock(root);
    generator.Clock = clock.Clock;
    generator.ClockFill = clock.Fill;
    generator.EnergyIcon =
        AddPieceBadge(root, "EnergyIcon", "board/kinds/energy_badge", kEnergyOffset, kEnergySize);
    return generator;
}

}  // namespace nest
