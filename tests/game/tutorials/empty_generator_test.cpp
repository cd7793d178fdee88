// The empty-generator lessons played through the driver: a generator with one charge left empties,
// the player taps it again and speeds it up for free; the second lesson waits for the first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_screen/ui_view_board.h"
#include "economy/task_cards/board_task_view.h"
#include "economy/task_cards/request_ui.h"
#include "engine/data/json.h"
#include "engine/ui/canvas_group.h"
#include "foundation/persistence/player_data.h"
#include "foundation/records/merge_type.h"
#include "tutorial_play_test.h"

namespace nest {
namespace {

// The start board's energy generator.
constexpr const char* kGenerator = "tile:1,2";

class EmptyGeneratorTutorialTest : public testing::TutorialPlayTest {
protected:
    void SetUp() override {
        TutorialPlayTest::SetUp();
        // Everything that could take the board first counts done; the two lessons stay.
        doneTutorials_ = {"FirstMerge",   "FirstRenovation", "UnlockedChest", "LockedChest",
                          "CoinCollect",  "GoToHome",        "MergeChest",    "EnergyCollect",
                          "EnergyRefill", "ItemInfo",        "AgeUp"};
    }
    /// A new game whose energy generator has `uses` charges left.
    void PrepareCharges(int uses) {
        EditSave([uses](PlayerData& save) {
            for (const auto& piece : save.SavePieceData)
                if (piece->Type == MergeType::BoxGen) piece->Uses = uses;
        });
    }
    /// Selects the generator and spends its last charge.
    void EmptyTheGenerator() {
        Run("tap " + std::string(kGenerator));
        Run("wait 0.3");
        Run("tap " + std::string(kGenerator));
        Run("wait 0.5");
    }
    bool Charging() {
        const JsonValue look = Run("look");
        for (const JsonValue& piece : look.Find("board")->Items())
            if (*piece.Find("type")->GetString() == "BoxGen") return *piece.Find("charging")->GetBool();
        return false;
    }
};

TEST_F(EmptyGeneratorTutorialTest, TheEmptiedGeneratorIsTappedAgainAndSpedUpForFree) {
    PrepareCharges(1);
    const int gems = static_cast<int>(*Run("look").Find("gems")->GetInt64());
    EmptyTheGenerator();
    ASSERT_EQ(Tutorial(), "EmptyGenerator");
    EXPECT_TRUE(Charging());
    // The finger stays on the generator through step 0, and within its first second the generator
    // ignores the tap.
    const std::vector<glm::vec2> onGenerator = Pointers();
    ASSERT_EQ(onGenerator.size(), 1u);
    EXPECT_FALSE(HasTarget("TutorialCatcher"));
    Run("tap " + std::string(kGenerator));
    Run("wait 0.3");
    EXPECT_EQ(Pointers().front(), onGenerator.front()) << "still step 0";
    Run("wait 1");
    Run("tap " + std::string(kGenerator));
    Run("wait 0.5");
    EXPECT_EQ(Tutorial(), "EmptyGenerator");
    ASSERT_TRUE(HasTarget("OpenButton")) << "the free speed-up is offered";
    EXPECT_FALSE(HasTarget("RVButton")) << "no video while it is free";
    ExpectPointerAt("OpenButton");
    EXPECT_FALSE(HasTarget("ToHomeButton")) << "the board screen is blocked but for the item panel";

    Run("tap OpenButton");
    Run("wait 1");
    EXPECT_TRUE(Tutorial().empty());
    EXPECT_FALSE(Charging());
    EXPECT_EQ(*Run("look").Find("gems")->GetInt64(), gems) << "the speed-up was free";
    EXPECT_TRUE(Pointers().empty());
    EXPECT_TRUE(HasTarget("ToHomeButton"));
    // The board screen was blocked twice in a row; its task cards take taps again all the same.
    const BoardTaskView* tasks = UIViewBoard::Instance()->GetBoardTaskView();
    ASSERT_FALSE(tasks->TaskUIList.empty());
    for (const Handle<RequestUI>& card : tasks->TaskUIList) EXPECT_TRUE(card->cg->blocksRaycasts);
    EXPECT_TRUE(Run("look").Find("errors")->Items().empty());

    // Marked complete at its begin, it does not come back after a restart; the second lesson waits.
    PrepareCharges(1);
    EmptyTheGenerator();
    ASSERT_EQ(Tutorial(), "EmptyGeneratorTwo");
}

}  // namespace
}  // namespace nest
