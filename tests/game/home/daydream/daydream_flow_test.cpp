// A daydream played through the driver in the whole game: a granted piece in the Daydream tab, a
// visit with the pieces flying in, the way back to the tab, and the energy reward with its countdown
// across a restart.
#include <gtest/gtest.h>

#include "board_game_test.h"
#include "economy/rewards/reward_controller.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/records/merge_type.h"
#include "foundation/records/save_piece_data.h"
#include "home/album/ui_view_album.h"
#include "home/daydream/day_dream_controller.h"
#include "home/daydream/day_dream_piece_data.h"
#include "home/daydream/day_dream_puzzle.h"
#include "home/daydream/daydream_set.h"
#include "home/daydream/ui_view_day_dream.h"

namespace nest {
namespace {

// Drives the game through Run with commands such as tap, wait and away, then reads the outcome
// from the JSON that look returns: the texts, the open screens and the current set. Piece
// visibility and the rewards held are read straight from their controllers. The steps build on one
// another: the visit has to show the granted pieces before the tab offers the reward, and the
// reward has to be collected before there is a countdown to carry over the second Start.
class DaydreamFlowTest : public testing::BoardGameTest {
protected:
    bool ShowsText(const std::string& wanted) {
        const JsonValue look = Run("look");
        for (const JsonValue& text : look.Find("texts")->Items())
            if (text.GetString()->find(wanted) != std::string::npos) return true;
        return false;
    }
    bool ScreenOpen(const std::string& screen) {
        const JsonValue look = Run("look");
        for (const JsonValue& open : look.Find("screens")->Items())
            if (*open.GetString() == screen) return true;
        return false;
    }
    int PiecesShown() {
        int shown = 0;
        for (DayDreamPieceData* piece : DayDreamController::Instance().DaydreamSet->PuzzleSmall->Pieces())
            shown += piece->Renderer->Enabled() ? 1 : 0;
        return shown;
    }
};

TEST_F(DaydreamFlowTest, AGrantedPuzzleIsVisitedFinishedAndPaysItsEnergyEveryFourHours) {
    Start();
    DayDreamController& controller = DayDreamController::Instance();
    const int size = controller.Puzzles[0].Size;
    ASSERT_EQ(size, 6);
    // With six pieces the loop gives 0 to 3 by number. The two calls with -1 name no piece and
    // must supply the last two between them, or the tab could not read 100%.
    for (int piece = 0; piece < size - 2; ++piece) controller.GivePuzzlePiece("debug", 0, piece);
    controller.GivePuzzlePiece("debug", 0, -1);
    controller.GivePuzzlePiece("debug", 0, -1);
    UIViewAlbum::Open();
    UIViewAlbum::Instance()->OpenTab(BookTabs::Daydream);
    Run("wait 0.5");
    EXPECT_TRUE(ShowsText("100%"));
    EXPECT_FALSE(HasTarget("DaydreamCollectButton0"));  // not before its pieces have been shown

    Run("tap DaydreamVisitButton0");
    Run("wait 2.5");  // behind the iris
    EXPECT_EQ(*Run("look").Find("set")->GetString(), "Daydream");
    EXPECT_TRUE(ScreenOpen("UIViewVisitDaydream"));
    EXPECT_FALSE(ScreenOpen("UIViewDayDream"));
    // Counted before the long wait, while some pieces must still be hidden. At 1.75 s apart the
    // sixth appears 8.75 s after the first, which the 11 s below leave room for.
    const int early = PiecesShown();
    Run("wait 11");
    EXPECT_LT(early, size);
    EXPECT_EQ(PiecesShown(), size);

    Run("tap DaydreamCloseButton");
    Run("wait 0.3");
    EXPECT_FALSE(ScreenOpen("UIViewDayDream"));
    Run("wait 0.4");
    EXPECT_TRUE(ScreenOpen("UIViewDayDream"));
    EXPECT_EQ(*Run("look").Find("set")->GetString(), "Home");

    Run("wait 2");  // the iris opens on the home
    ASSERT_TRUE(HasTarget("DaydreamCollectButton0"));
    // The count is compared with its earlier value, so rewards already waiting do not matter; the
    // new one is expected at the back.
    const int rewards = RewardController::Instance().GetRewardCount();
    Run("tap DaydreamCollectButton0");
    Run("wait 1.5");
    EXPECT_EQ(RewardController::Instance().GetRewardCount(), rewards + 1);
    EXPECT_EQ(RewardController::Instance().Rewards.back()->Type, MergeType::Energy);
    EXPECT_FALSE(HasTarget("DaydreamCollectButton0"));
    EXPECT_TRUE(ShowsText("Next Rewards:"));
    // A second or so of the four hours has gone, and whole minutes round down.
    EXPECT_TRUE(ShowsText("3h 59m"));

    Start();
    UIViewDayDream::Open();
    Run("wait 0.5");
    EXPECT_FALSE(HasTarget("DaydreamCollectButton0"));
    EXPECT_TRUE(ShowsText("Next Rewards:"));
    // 14400 s is the full four hours, so the wait ends whatever had already elapsed.
    Run("away 14400");
    Run("wait 1");
    EXPECT_TRUE(HasTarget("DaydreamCollectButton0"));
}

}  // namespace
}  // namespace nest
