// A generator in the whole game, through the driver: two taps produce a piece, and a restart shows
// the same board and energy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "board_game_test.h"
#include "engine/data/json.h"

namespace nest {
namespace {

using PieceRow = std::tuple<std::int64_t, std::int64_t, std::string, std::int64_t, std::string>;

class GeneratorBoardTest : public testing::BoardGameTest {
protected:
    /// The board as `look` reports it, in a fixed order.
    static std::vector<PieceRow> Pieces(const JsonValue& look) {
        std::vector<PieceRow> rows;
        for (const JsonValue& piece : look.Find("board")->Items())
            rows.emplace_back(*piece.Find("x")->GetInt64(), *piece.Find("y")->GetInt64(),
                              *piece.Find("type")->GetString(), *piece.Find("level")->GetInt64(),
                              *piece.Find("lock")->GetString());
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    static std::int64_t Energy(const JsonValue& look) { return *look.Find("energy")->GetInt64(); }
};

TEST_F(GeneratorBoardTest, TwoTapsProduceAPieceAndARestartKeepsBoardAndEnergy) {
    Start();
    const JsonValue before = Run("look");
    const std::vector<PieceRow> start = Pieces(before);
    // The start layout's box generator, an energy generator.
    ASSERT_TRUE(std::ranges::any_of(start, [](const PieceRow& row) {
        return std::get<0>(row) == 1 && std::get<1>(row) == 2 && std::get<2>(row) == "BoxGen";
    }));

    Run("tap tile:1,2");
    Run("wait 0.5");
    EXPECT_EQ(Pieces(Run("look")).size(), start.size()) << "the first tap only selects";
    Run("tap tile:1,2");
    Run("wait 1.5");
    const JsonValue after = Run("look");
    const std::vector<PieceRow> produced = Pieces(after);
    ASSERT_EQ(produced.size(), start.size() + 1);
    EXPECT_EQ(Energy(after), Energy(before) - 1);
    std::vector<PieceRow> added;
    std::ranges::set_difference(produced, start, std::back_inserter(added));
    ASSERT_EQ(added.size(), 1u);
    const auto& [x, y, type, level, lock] = added.front();
    EXPECT_LE(std::max(std::abs(x - 1), std::abs(y - 2)), 1) << "on a free tile beside the generator";
    const std::vector<std::string> table = {"BoxItem", "BoxItemRare", "Coins", "Energy",
                                            "TreasureWoodenChest"};
    EXPECT_NE(std::ranges::find(table, type), table.end()) << type;
    EXPECT_TRUE(after.Find("errors")->Items().empty()) << after.Find("errors")->Dump();

    // The game comes back when it was left, so that no refill period has passed meanwhile.
    Start();
    const JsonValue again = Run("look");
    EXPECT_EQ(Pieces(again), produced);
    EXPECT_EQ(Energy(again), Energy(after));
    EXPECT_TRUE(again.Find("errors")->Items().empty()) << again.Find("errors")->Dump();
}

}  // namespace
}  // namespace nest
