// The shop's flash sale through the driver: what each slot is dealt, its price, buying with and
// without gems, a restart half-way through a deal and the refresh every 15 minutes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/merge/catalogue.h"
#include "board/merge/merge_piece_controller.h"
#include "board/merge/piece_data.h"
#include "board_game_test.h"
#include "economy/levels/level_controller.h"
#include "economy/rewards/reward_controller.h"
#include "economy/tasks/task_controller.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/data/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/persistence/persistent_data.h"
#include "store/item_shop/item_purchase_button.h"
#include "store/item_shop/item_shop_controller.h"
#include "store/shop/ui_view_shop.h"

namespace nest {
namespace {

// Up to three task slots come first, the last two are booster slots, and those between are random.
// With three tasks only slot 3 is random.
constexpr int kSlots = 6;

// The random slots draw from the first six chains of the list (every one for older players).
class ItemShopTest : public testing::BoardGameTest {
protected:
    static ItemShopController& Sale() { return *UIViewShop::Instance()->ItemShop; }
    static ItemPurchaseButton& Slot(int i) { return *Sale().Items.at(static_cast<std::size_t>(i)); }
    static Preferences& Prefs() { return App::Current().GetPreferences(); }
    /// Forgets the current deal and deals every slot anew.
    static void Redeal() {
        for (int i = 0; i < kSlots; ++i) Slot(i).Delete();
        Sale().SetupItems();
    }
    // The uses are part of the comparison, so a restart that restored the piece but not the number
    // left would be noticed.
    struct Dealt {
        MergeType type;
        int level;
        int uses;
        bool operator==(const Dealt&) const = default;
    };
    static std::vector<Dealt> Deal() {
        std::vector<Dealt> deal;
        for (int i = 0; i < kSlots; ++i) deal.push_back({Slot(i).Type, Slot(i).Level, Slot(i).Uses});
        return deal;
    }
    /// The sale's price: (level + 1) + 2 (level + 1) × base rarity × 2^level, halves to even.
    static int Formula(float baseRarity, int level) {
        // At base rarity 1, level index 0 gives 1 + 2 × 1 × 1 × 1 = 3 and level index 1 gives 2 +
        // 2 × 2 × 1 × 2 = 10. The default rounding mode of nearbyint sends halves to the even
        // neighbour, so 2.5 becomes 2 and 3.5 becomes 4; std::round would give 3 for the first.
        return static_cast<int>(
            std::nearbyint((level + 1) + 2.0 * (level + 1) * baseRarity * std::pow(2.0, level)));
    }
    // Looks at the first `first` entries only. The number is cut to the length of the list, so 99
    // simply means the whole of a shorter list.
    static bool Contains(const std::vector<int>& list, MergeType type, std::size_t first) {
        const auto end = list.begin() + static_cast<std::ptrdiff_t>(std::min(first, list.size()));
        return std::find(list.begin(), end, static_cast<int>(type)) != end;
    }
};

TEST_F(ItemShopTest, TasksFirstThenTheEarlyChainsThenBoosters) {
    Start();
    ASSERT_EQ(static_cast<int>(Sale().Items.size()), kSlots);
    TaskController& tasks = TaskController::Instance();
    const int taskSlots = std::clamp(tasks.GetTaskTrackingCount(), 0, 3);
    // Without a tracked task the task branch below would never run, and above the older age the
    // random slots would follow other limits. Both are settled before the loop relies on them.
    ASSERT_GT(taskSlots, 0) << "the first list tracks tasks";
    ASSERT_LE(LevelController::GetAge(), ItemShopController::kOlderAge);
    // Dealing is random, so the rules are checked over many deals rather than one.
    for (int round = 0; round < 30; ++round) {
        Redeal();
        std::set<std::pair<int, int>> pairs;
        for (int i = 0; i < kSlots; ++i) {
            const ItemPurchaseButton& slot = Slot(i);
            EXPECT_EQ(slot.Id, i);
            EXPECT_GE(slot.Uses, 1);
            EXPECT_LE(slot.Uses, 5);
            EXPECT_EQ(Prefs().GetInt("ItemPurchase_" + std::to_string(i)), slot.Uses);
            // The set drops repeats, so it reaches six entries only if all slots differ in type or
            // level. Two slots may share a chain at different levels.
            pairs.insert({static_cast<int>(slot.Type), slot.Level});
            if (i < taskSlots) {
                // A piece one of the task's requirements names, at or below the level it asks for.
                bool asked = false;
                for (const TaskItemTracking& item : tasks.GetTaskTracking(i)->ItemTracking)
                    asked = asked ||
                            (item.Req.RequestedType == slot.Type && slot.Level <= item.Req.RequestedLevel);
                EXPECT_TRUE(asked) << "slot " << i;
            } else if (i < kSlots - 2) {
                EXPECT_TRUE(Contains(Sale().MergeTypes, slot.Type, 6)) << "slot " << i;
                // Levels are indices from 0, so the highest a random slot may show here is index
                // 3, the fourth level.
                EXPECT_LT(slot.Level, 4);
            } else {
                EXPECT_TRUE(Contains(Sale().BoosterTypes, slot.Type, 99)) << "slot " << i;
                EXPECT_LT(slot.Level, 4);
            }
        }
        EXPECT_EQ(pairs.size(), static_cast<std::size_t>(kSlots)) << "no piece is dealt twice";
    }
}

TEST_F(ItemShopTest, OlderPlayersSeeEveryChainUpToLevelSix) {
    Start();
    // Finds the first task list whose age is above the limit. The search has no bound of its own,
    // so it relies on the ages in the list data passing that limit at some point.
    int older = 0;
    while (LevelController::GetListAge(older) <= ItemShopController::kOlderAge) ++older;
    PersistentData::Data().CurrentTaskListId = older;
    std::set<int> chains;
    int top = 0;
    // Both checks at the end need luck as well as correct code: every chain and level index 5 must
    // turn up at least once. Slot 3 is random in every deal, so there are 150 draws or more. A
    // longer chain list may need more rounds.
    for (int round = 0; round < 150; ++round) {
        Redeal();
        // Task slots are left out, since their pieces come from the task's requirements and could
        // bring in other chains or levels.
        for (int i = std::clamp(TaskController::Instance().GetTaskTrackingCount(), 0, 3); i < kSlots - 2;
             ++i) {
            chains.insert(static_cast<int>(Slot(i).Type));
            top = std::max(top, Slot(i).Level);
        }
    }
    EXPECT_EQ(chains, std::set<int>(Sale().MergeTypes.begin(), Sale().MergeTypes.end()));
    EXPECT_EQ(top, 5) << "level index 5 at most";
}

TEST_F(ItemShopTest, ADealEndsEvenWhenEveryPairIsAlreadyDealt) {
    Start();
    // One chain of one level and one booster: every random slot and booster slot meets a repeat.
    Sale().MergeTypes = {static_cast<int>(MergeType::CoolerItem)};
    Sale().BoosterTypes = {static_cast<int>(MergeType::SplitBooster)};
    // Leaves level index 0 alone, so the random slots share a single possible pair and so do the
    // two booster slots.
    Sale().MaxLevel = 1;
    // Returning from this call is the main check. The second booster slot can't find a pair that
    // isn't dealt yet, so a search without a limit would never end.
    Redeal();
    EXPECT_EQ(Slot(kSlots - 3).Type, MergeType::CoolerItem) << "the repeat is offered";
    EXPECT_EQ(Slot(kSlots - 1).Type, MergeType::SplitBooster);
    EXPECT_EQ(Slot(kSlots - 1).Level, 0);
}

TEST_F(ItemShopTest, PricesFollowRarityAndLevel) {
    Start();
    // The worked examples: a piece of base rarity 1 at level indices 0 and 1.
    EXPECT_EQ(MergePieceController::GetGemStorePrice(MergePieceController::GetRarity(1, 0), 0), 3);
    // The price takes the rarity at that level, not the base rarity, so the two calls always get
    // the same level index. By the formula this one is 2 + 8 = 10.
    EXPECT_EQ(MergePieceController::GetGemStorePrice(MergePieceController::GetRarity(1, 1), 1), 10);
    const std::vector<std::pair<MergeType, int>> cases = {
        {MergeType::CoolerItem, 0},     {MergeType::CoolerItem, 1},   {MergeType::BoxItem, 3},
        {MergeType::CoolerItemRare, 2}, {MergeType::SplitBooster, 0}, {MergeType::ScienceItem, 5}};
    for (const auto& [type, level] : cases) {
        Slot(2).Delete();
        // After the type and the level come the uses, 3, and the slot's ID, 2, which also names
        // the preference that holds the number left.
        Slot(2).Setup(type, level, 3, 2);
        // The base rarity is read from the catalogue, so the expected price follows a change of
        // the design data, and only a change of the formula breaks the test.
        const int expected = Formula(Catalogue::Find(type)->Rarity, level);
        EXPECT_EQ(Slot(2).Cost.Gems, expected) << MergeTypeName(type) << " " << level;
        EXPECT_EQ(Slot(2).Cost.Currency, 0);
        EXPECT_EQ(Slot(2).CostText->text, Slot(2).Cost.MakeString());
    }
}

TEST_F(ItemShopTest, BuyingSpendsGemsStacksThePieceAndSellsOut) {
    Start();
    Slot(2).Delete();
    Slot(2).Setup(MergeType::BoxItem, 1, 2, 2);
    const int price = Slot(2).Cost.Gems;
    // Enough for both uses with 5 to spare. The balance goes from 2 × price + 5 to price + 5 and
    // then to 5, so a wrong charge shows at either step.
    PersistentData::Data().Gems = price * 2 + 5;
    const std::size_t stacked = RewardController::Instance().Rewards.size();
    Slot(2).OnClick();
    EXPECT_EQ(PersistentData::Data().Gems, price + 5);
    ASSERT_EQ(RewardController::Instance().Rewards.size(), stacked + 1);
    EXPECT_EQ(RewardController::Instance().Rewards.back()->Type, MergeType::BoxItem);
    EXPECT_EQ(RewardController::Instance().Rewards.back()->Level, 1);
    EXPECT_EQ(Slot(2).Uses, 1);
    EXPECT_EQ(Prefs().GetInt("ItemPurchase_2"), 1);
    EXPECT_EQ(Slot(2).RemainingText->text, "1 left");
    EXPECT_FALSE(Slot(2).SoldOutBanner->ActiveSelf());

    // This takes the last use, so the banner comes up and both buttons stop responding.
    Slot(2).OnClick();
    EXPECT_EQ(PersistentData::Data().Gems, 5);
    EXPECT_TRUE(Slot(2).SoldOutBanner->ActiveSelf());
    EXPECT_FALSE(Slot(2).PurchaseButton->interactable);
    EXPECT_FALSE(Slot(2).InfoButton->interactable);
    // The errors are read only after 1.5 s more, so that trouble in the frames following the
    // purchase is caught too.
    Run("wait 1.5");
    EXPECT_TRUE(Run("look").Find("errors")->Items().empty());
}

TEST_F(ItemShopTest, BuyingWithoutGemsSpendsNothingAndGlidesToTheGemPacks) {
    Start();
    Run("tap ShopButton");
    Run("wait 1");
    Slot(1).Delete();
    Slot(1).Setup(MergeType::CoolerItem, 3, 4, 1);
    // One gem short is the closest case that must still be refused.
    PersistentData::Data().Gems = Slot(1).Cost.Gems - 1;
    const std::size_t stacked = RewardController::Instance().Rewards.size();
    Slot(1).OnClick();
    // The glide takes time, so the scroll position is read only after this wait. The gems, the
    // stack and the uses must be unchanged by then as well.
    Run("wait 0.6");
    EXPECT_EQ(PersistentData::Data().Gems, Slot(1).Cost.Gems - 1);
    EXPECT_EQ(RewardController::Instance().Rewards.size(), stacked);
    EXPECT_EQ(Slot(1).Uses, 4);
    EXPECT_FLOAT_EQ(UIViewShop::Instance()->Scroll->NormalizedPosition().y, 0);
}

TEST_F(ItemShopTest, ARestartKeepsTheDealAndItsRefreshTime) {
    Start();
    Slot(3).OnClick();  // the start's gems buy one: the count left is kept too
    const std::vector<Dealt> deal = Deal();
    const std::string refresh = Prefs().GetString("ItemShopTimestamp");
    // Two missing timestamps would compare equal after the restart, so an empty one is ruled out
    // here.
    ASSERT_FALSE(refresh.empty());
    Run("wait 2");
    Start();
    EXPECT_EQ(Deal(), deal);
    EXPECT_EQ(Prefs().GetString("ItemShopTimestamp"), refresh);
}

TEST_F(ItemShopTest, FifteenMinutesLaterEverySlotIsDealtAgainAndTheBadgesShow) {
    Start();
    // A stored 0 stands for a sold-out slot. With all six at 0, a refresh that kept the old counts
    // would fail the check for at least one use below.
    for (int i = 0; i < kSlots; ++i) Prefs().SetInt("ItemPurchase_" + std::to_string(i), 0);
    Run("wait 1");
    const std::string refresh = Prefs().GetString("ItemShopTimestamp");
    // The refresh is due after 900 s. 1 + 600 = 601 s is too early, and the further 301 s bring it
    // to 902 s, just past the mark.
    Run("away 600");
    EXPECT_EQ(Prefs().GetString("ItemShopTimestamp"), refresh) << "not yet";
    Run("away 301");
    EXPECT_NE(Prefs().GetString("ItemShopTimestamp"), refresh);
    for (int i = 0; i < kSlots; ++i) EXPECT_GE(Slot(i).Uses, 1) << "slot " << i << " dealt afresh";
    bool badge = false;
    // One lit badge is enough; the test doesn't say which.
    for (const auto& shown : UIViewShop::Instance()->ShopNotifications) badge = badge || shown->ActiveSelf();
    EXPECT_TRUE(badge);
}

TEST_F(ItemShopTest, AForcedPieceIsFreeOnceAndItsSlotTakesItsOwnIdBackAtTheRefresh) {
    Start();
    Sale().ForceReplaceItem(MergeType::CoolerItemRare, 2, 0, 0);
    // While the forced piece is there, the slot carries this special ID instead of its own number.
    EXPECT_EQ(Slot(0).Id, ItemPurchaseButton::kForcedId);
    EXPECT_EQ(Slot(0).Uses, 1);
    EXPECT_EQ(Slot(0).Cost.Gems, 0);
    // The balance is taken just before the click and must be the same after it, as the cost is 0.
    // The single use is then gone, so one click also sells the slot out.
    const int gems = PersistentData::Data().Gems;
    Slot(0).OnClick();
    EXPECT_EQ(PersistentData::Data().Gems, gems);
    EXPECT_EQ(RewardController::Instance().Rewards.back()->Type, MergeType::CoolerItemRare);
    EXPECT_TRUE(Slot(0).SoldOutBanner->ActiveSelf());
    // Refresh is called directly instead of waiting out the 15 minutes. It has to replace the
    // forced piece and give the slot its number back.
    Sale().Refresh();
    EXPECT_EQ(Slot(0).Id, 0);
    EXPECT_GE(Slot(0).Uses, 1);
}

TEST_F(ItemShopTest, AnUnreadableRefreshTimeDealsAgainAtOnce) {
    Start();
    const std::vector<Dealt> deal = Deal();
    Prefs().SetString("ItemShopTimestamp", "not a time");
    for (int i = 0; i < kSlots; ++i) Prefs().SetInt("ItemPurchase_" + std::to_string(i), 0);
    // The next start reads the preferences from the data folder, so the unreadable time and the
    // zero counts have to be written out first.
    Prefs().Save();
    Start();
    EXPECT_NE(Prefs().GetString("ItemShopTimestamp"), "not a time");
    // Every count was stored as 0, so a use in each slot proves a new deal rather than a restored
    // one.
    for (int i = 0; i < kSlots; ++i) EXPECT_GE(Slot(i).Uses, 1);
}

}  // namespace
}  // namespace nest
