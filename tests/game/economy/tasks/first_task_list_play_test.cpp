// The first task list played through by a patient player: the opening tutorials that wait for an
// empty generator (twice) and for an energy shortage (once) must get their moment.
#include <gtest/gtest.h>

#include <string>

#include "board/generators/generator_piece.h"
#include "board/grid/board.h"
#include "board_game_test.h"
#include "economy/energy/energy_manager.h"
#include "engine/core/life.h"

namespace nest::testing {
namespace {

/// Steps per round of the autoplayer, so that a rebuilt board is watched again between rounds.
constexpr int kStepsPerRound = 40;
/// Far more rounds than the first age takes; the loop ends as soon as the age is reached.
constexpr int kMostRounds = 40;

class FirstTaskListPlayTest : public BoardGameTest {};

TEST_F(FirstTaskListPlayTest, EmptiesAGeneratorTwiceAndRunsOutOfEnergyOnce) {
#ifdef __SANITIZE_ADDRESS__
    // A check of the list's design, not of memory: the autoplayer's own test covers the first age there.
    GTEST_SKIP() << "the whole first age takes too long under the sanitizers";
#endif
    Start();
    Lifetime watch;
    int empties = 0, shortages = 0;
    // The autoplayer never taps a generator that it cannot pay for, so an empty counter is its
    // shortage; a player who taps on is told by the energy manager.
    EnergyManager::OnUnavailableEnergyRequested().Add(watch, [&](int, int) { ++shortages; });
    EnergyManager::OnEnergyChanged().Add(watch, [&](int, int total) { shortages += total <= 0; });
    const Board* watched = nullptr;
    bool reached = false;
    for (int round = 0; round < kMostRounds && !reached; ++round) {
        if (Board* board = Board::Registered(); board && board != watched) {
            board->OnGeneratorIsEmpty.Add(watch, [&](GeneratorPiece&) { ++empties; });
            watched = board;
        }
        const JsonValue reply = Run("autoplay 1 " + std::to_string(kStepsPerRound));
        const JsonValue* done = reply.Find("reached");
        reached = done && done->GetBool() && *done->GetBool();
    }
    ASSERT_TRUE(reached);
    EXPECT_GE(empties, 2);
    EXPECT_GE(shortages, 1);
    RecordProperty("empties", empties);
    RecordProperty("shortages", shortages);
}

}  // namespace
}  // namespace nest::testing
