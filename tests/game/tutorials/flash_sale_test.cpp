// The flash-sale lesson played through the driver: on the second list, after "baby2_35", the first
// rare cooler of level index 2 leads into the shop's sale and its free piece. Leaving the shop or a
// refresh of the sale half-way hands the shop back and ends the lesson.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "economy/rewards/reward_controller.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "store/item_shop/item_purchase_button.h"
#include "store/item_shop/item_shop_controller.h"
#include "store/shop/ui_view_shop.h"
#include "tutorial_play_test.h"

namespace nest {
namespace {

class FlashSaleTutorialTest : public testing::TutorialPlayTest {
protected:
    void SetUp() override {
        TutorialPlayTest::SetUp();
        PlayOnly({"FlashSale"});
    }
    /// A game on `list` whose task "baby2_35" is `progress`, with two rare coolers of level index 1.
    void Prepare(int list, TaskProgress progress) {
        EditSave([list](PlayerData& save) { save.CurrentTaskListId = list; });
        EditSave([progress](PlayerData& save) {
            for (const auto& record : save.TaskSaves)
                if (record->TaskId == "baby2_35") record->Progress = progress;
        });
        PutOnAFreeTile(MergeType::CoolerItemRare, 1);
        PutOnAFreeTile(MergeType::CoolerItemRare, 1);
    }
    /// Merges the two rare coolers on the board.
    void MergeCoolers() {
        std::vector<std::string> tiles;
        const JsonValue look = Run("look");
        for (const JsonValue& piece : look.Find("board")->Items())
            if (*piece.Find("type")->GetString() == MergeTypeName(MergeType::CoolerItemRare) &&
                *piece.Find("level")->GetInt64() == 1)
                tiles.push_back("tile:" + std::to_string(*piece.Find("x")->GetInt64()) + "," +
                                std::to_string(*piece.Find("y")->GetInt64()));
        ASSERT_EQ(tiles.size(), 2u);
        Run("drag " + tiles[0] + " " + tiles[1]);
        Run("wait 1");
    }
    static UIViewShop& Shop() { return *UIViewShop::Instance(); }
    static bool ShopTakesInput() { return Shop().CanvasGroup->blocksRaycasts; }
    static bool ShopScrolls() { return Shop().Scroll->Enabled(); }
    /// From the merge to the lesson's last step, pointing at the free piece.
    void PlayToTheFreePiece() {
        MergeCoolers();
        ASSERT_EQ(Tutorial(), "FlashSale");
        ExpectPointerAt("ShopButton");
        EXPECT_FALSE(ShopTakesInput());
        Run("tap ShopButton");
        Run("wait 1.5");
        ASSERT_TRUE(ScreenOpen("UIViewShop"));
        EXPECT_TRUE(Pointers().empty());
        EXPECT_FALSE(ShopTakesInput()) << "the introduction comes first";
        EXPECT_NEAR(Shop().Scroll->NormalizedPosition().y,
                    UIController::GetPosOfContent(*Shop().Scroll, *Shop().ItemShopParent), 0.01)
            << "the list has glided to the sale";
        const ItemPurchaseButton& slot = *Shop().ItemShop->Items[0];
        EXPECT_EQ(slot.Type, MergeType::CoolerItemRare);
        EXPECT_EQ(slot.Level, 2);
        EXPECT_EQ(slot.Uses, 1);
        EXPECT_EQ(slot.Cost.Gems, 0);
        Run("tap TutorialCatcher");
        Run("wait 0.5");
        EXPECT_TRUE(ShopTakesInput());
        EXPECT_FALSE(ShopScrolls());
        ExpectPointerAt("ItemBuyButton0");
    }
};

TEST_F(FlashSaleTutorialTest, TheFreeRareCoolerIsTakenAndTheShopScrollsAgain) {
    Prepare(1, TaskProgress::Complete);
    PlayToTheFreePiece();
    const int gems = PersistentData::Data().Gems;
    // Another reward on the stack does not end it.
    Grant(MergeType::CoolerItemRare, 1);
    EXPECT_EQ(Tutorial(), "FlashSale");
    Run("tap ItemBuyButton0");
    Run("wait 1");
    EXPECT_EQ(Tutorial(), "");
    EXPECT_EQ(PersistentData::Data().Gems, gems);
    EXPECT_EQ(RewardController::Instance().Rewards.back()->Type, MergeType::CoolerItemRare);
    EXPECT_EQ(RewardController::Instance().Rewards.back()->Level, 2);
    EXPECT_TRUE(ShopScrolls());
    EXPECT_TRUE(ShopTakesInput());
    EXPECT_TRUE(SavedComplete("FlashSale"));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(FlashSaleTutorialTest, LeavingTheShopOrARefreshHalfWayHandsTheShopBack) {
    const std::vector<std::pair<std::string, std::function<void()>>> interruptions = {
        {"the shop closed",
         [this] {
             Run("tap CloseButton");
             Run("wait 1");
         }},
        {"the sale refreshed", [] { Shop().ItemShop->Refresh(); }},
    };
    for (const auto& [what, interrupt] : interruptions) {
        SCOPED_TRACE(what);
        // A new game for each: the lesson is complete for good once it has begun.
        driver_.reset();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        Prepare(1, TaskProgress::Complete);
        PlayToTheFreePiece();
        interrupt();
        Run("wait 0.5");
        EXPECT_EQ(Tutorial(), "");
        EXPECT_TRUE(Pointers().empty());
        EXPECT_TRUE(ShopTakesInput());
        EXPECT_TRUE(ShopScrolls());
        EXPECT_TRUE(SavedComplete("FlashSale"));
        // A restart does not replay it.
        Start();
        EXPECT_EQ(Tutorial(), "");
    }
}

TEST_F(FlashSaleTutorialTest, OnlyTheRightPieceOnTheSecondListAfterItsTaskBeginsIt) {
    Prepare(1, TaskProgress::Available);
    MergeCoolers();
    EXPECT_EQ(Tutorial(), "") << "the task is still open";
    Prepare(0, TaskProgress::Complete);
    MergeCoolers();
    EXPECT_EQ(Tutorial(), "") << "the first list";
    Prepare(2, TaskProgress::Complete);
    MergeCoolers();
    EXPECT_EQ(Tutorial(), "") << "past its list";
    EXPECT_FALSE(SavedComplete("FlashSale"));
}

}  // namespace
}  // namespace nest
