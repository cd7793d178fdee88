// Which upgrades of a room are open to buy, their scaled prices, purchases and the style migration.
#include <gtest/gtest.h>

#include <optional>

#include "../home_room_test.h"
#include "economy/levels/level_controller.h"
#include "economy/wallets/currency_manager.h"
#include "engine/ui/button.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/persistence/save_manager.h"
#include "home/upgrades/upgrade_tag.h"

namespace nest {
namespace {

constexpr std::string_view kScaleKey = UpgradeController::kDynamicStarScaleKey;

class UpgradeControllerTest : public testing::HomeRoomTest {
protected:
    void SetUp() override {
        HomeRoomTest::SetUp();
        // The scene's own room was scaled as it loaded; each case starts as a first visit.
        Prefs().DeleteKey(kScaleKey);
    }
    // An upgrade may have no tag at all or one that is hidden; both count as not tagged.
    bool Tagged(const RoomSettings& room, int place) {
        const UpgradeTag* tag = room.Upgrades[place]->Tag.Get();
        return tag && tag->GetObject().ActiveSelf();
    }
    void Buy(const RoomSettings& room, int place) { Upgrades().PurchaseUpgrade(*room.Upgrades[place]); }
};

// One load of a room: the balance and prices going in, the prices and the stored increase expected
// after. An empty storedIncrease stands for a first visit, where nothing is stored yet.
struct ScalingCase {
    const char* name;
    std::optional<int> storedIncrease;  // a later load of the room
    int stars;
    std::vector<int> prices;
    std::vector<int> scaled;
    int storedAfter;
};

TEST_F(UpgradeControllerTest, ScalesPricesOnceForAPlayerRicherThanTheRoom) {
    // In the first case the room costs 355 and the player has 800, and 400 is stored. The prices
    // become 100 + 400 = 500 and 255 + 400 = 655, floored to 650. With 17 stored, 255 gives 272
    // and then 270, and 100 gives 117 and then 110. An increase of zero leaves 255 as it is,
    // without flooring it.
    const ScalingCase cases[] = {
        {"richer than the room", std::nullopt, 800, {100, 255}, {500, 650}, 400},
        {"exactly the room's price", std::nullopt, 355, {100, 255}, {100, 255}, 0},
        {"poorer than the room", std::nullopt, 10, {100, 255}, {100, 255}, 0},
        {"floored to tens", 17, 0, {255, 100}, {270, 110}, 17},
        {"a later load applies the stored increase, whatever the balance",
         400,
         5000,
         {100, 255},
         {500, 650},
         400},
        {"a stored zero applies nothing", 0, 5000, {100, 255}, {100, 255}, 0},
        {"a room without upgrades", std::nullopt, 800, {}, {}, 0},
    };
    for (const ScalingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case stored its increase under this key, so it must go before the next one
        // can count as a first visit.
        Prefs().DeleteKey(kScaleKey);
        if (c.storedIncrease) Prefs().SetInt(kScaleKey, *c.storedIncrease);
        // The balance has to be set before LoadRoom, because the increase is worked out while the
        // room loads.
        CurrencyManager::SetCurrency(c.stars);
        std::vector<UpgradeSpec> specs;
        for (int price : c.prices) specs.push_back({price});
        RoomSettings& room = LoadRoom(specs);
        EXPECT_EQ(Prices(room), c.scaled);
        // The default of -1 tells a missing key from a stored zero; a first visit without any
        // increase must still store the zero.
        EXPECT_EQ(Prefs().GetInt(kScaleKey, -1), c.storedAfter);
        EXPECT_EQ(Upgrades().GetCurrentUpgradeCount(), static_cast<int>(c.prices.size()));
    }
}

// The prices are built anew from 100 and 255 after the restart, and the stored 400 is added once.
// Adding it to prices already raised would give 900 for the first, and the new balance of 3000
// must not lead to a new increase.
TEST_F(UpgradeControllerTest, TheIncreaseSurvivesARestartWithoutCompounding) {
    CurrencyManager::SetCurrency(800);
    EXPECT_EQ(Prices(LoadRoom({{100}, {255}})), (std::vector<int>{500, 650}));
    RestartGame();
    CurrencyManager::SetCurrency(3000);
    EXPECT_EQ(Prices(LoadRoom({{100}, {255}})), (std::vector<int>{500, 650}));
}

TEST_F(UpgradeControllerTest, TheEventBoardIsNeverScaled) {
    SaveManager::SetEventBoard(true);
    CurrencyManager::SetCurrency(800);
    EXPECT_EQ(Prices(LoadRoom({{100}, {255}})), (std::vector<int>{100, 255}));
    EXPECT_FALSE(Prefs().HasKey(kScaleKey));
    // The board is switched through a static call and not through the fixture, so the test puts it
    // back itself.
    SaveManager::SetEventBoard(false);
}

TEST_F(UpgradeControllerTest, AnUpgradeOpensOnlyInTheStatusPassAfterAllItsPrerequisites) {
    CurrencyManager::SetCurrency(0);
    // The second value of a spec lists prerequisites by index: upgrade 3 needs 0 and 2, and
    // upgrade 4 needs itself. The zero balance does not stop the purchases below, as
    // PurchaseUpgrade does not take the price.
    RoomSettings& room = LoadRoom({{10}, {10}, {10}, {10, {0, 2}}, {10, {4}}});
    EXPECT_TRUE(Tagged(room, 0));
    EXPECT_TRUE(Tagged(room, 2));
    EXPECT_FALSE(Tagged(room, 3));
    EXPECT_FALSE(room.Upgrades[3]->PreReqsMet);
    EXPECT_FALSE(Tagged(room, 4)) << "a prerequisite of itself never opens";
    EXPECT_EQ(room.Upgrades[0]->Tag->Button->GetObject().Name(), "Tag_Upgrade0");

    Buy(room, 0);
    room.Upgrades[0]->Tag->Hide();  // as the quest panel does
    Upgrades().CheckUpgradeStatus();
    // One of its two prerequisites is bought, which is not enough even after a status pass.
    EXPECT_FALSE(Tagged(room, 3));
    EXPECT_TRUE(room.Upgrades[0]->ObjectToShow->ActiveSelf());
    EXPECT_FALSE(room.Upgrades[0]->ObjectToReplace->ActiveSelf());

    Buy(room, 2);
    EXPECT_FALSE(Tagged(room, 3)) << "not before the status pass";
    Upgrades().CheckUpgradeStatus();
    EXPECT_TRUE(Tagged(room, 3));
    EXPECT_TRUE(room.Upgrades[3]->PreReqsMet);
    EXPECT_FALSE(Tagged(room, 4));
}

TEST_F(UpgradeControllerTest, PriceQueriesWithNothingOpenToBuy) {
    CurrencyManager::SetCurrency(0);
    // The second upgrade needs itself and stays locked, so its lower price of 20 must not be
    // picked; both queries answer 30.
    LoadRoom({{30}, {20, {1}}});
    EXPECT_EQ(Upgrades().GetNextUpgradePrice(), 30);
    EXPECT_EQ(Upgrades().GetLowestAvailable(), 30);

    struct Case {
        const char* name;
        std::vector<UpgradeSpec> room;
        std::vector<int> bought;
    };
    const Case cases[] = {
        {"every upgrade bought", {{30}, {20}}, {0, 1}},
        {"every upgrade locked", {{30, {0}}, {20, {1}}}, {}},
        {"no upgrades", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Purchases are set before the load, so that the room comes up with them already bought.
        PersistentData::Data().PurchasedUpgrades = c.bought;
        LoadRoom(c.room);
        // The two queries have different answers for nothing to buy: -1 for the next price and 0
        // for the lowest.
        EXPECT_EQ(Upgrades().GetNextUpgradePrice(), -1);
        EXPECT_EQ(Upgrades().GetLowestAvailable(), 0);
        // With a balance of 0 and a lowest price of 0, a bare comparison would say yes, so having
        // nothing to buy must be handled apart.
        EXPECT_FALSE(Upgrades().CanAffordCheck());
    }
}

TEST_F(UpgradeControllerTest, APurchaseIsSavedAndAnnouncedBeforeThePriceIsTaken) {
    CurrencyManager::SetCurrency(100);
    RoomSettings& room = LoadRoom({{10}, {40}});
    int raised = 0;
    // The handler runs inside the purchase, so its checks see the state at the moment of the
    // announcement: already unlocked and saved, with the balance still whole. The counter shows
    // that it ran, since checks in a handler that is not called would pass unseen.
    Upgrades().OnUpgradePurchased.Add(GetApp().Host(), [&](UpgradeData& data) {
        ++raised;
        EXPECT_EQ(&data, room.Upgrades[1].Get());
        EXPECT_TRUE(data.Unlocked);
        EXPECT_TRUE(SaveManager::CheckUpgradeUnlocked(1));
        EXPECT_EQ(CurrencyManager::Currency(), 100);
    });
    Buy(room, 1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(PersistentData::Data().PurchasedUpgrades, std::vector<int>{1});
    EXPECT_EQ(CurrencyManager::Currency(), 100) << "the quest panel takes the price";
    EXPECT_EQ(SoundController::Instance().LastEffect(), SoundClipName(SoundType::UpgradePurchased));
}

TEST_F(UpgradeControllerTest, TheAgeUpForgetsTheRoomsPurchasesAndIncrease) {
    CurrencyManager::SetCurrency(800);
    RoomSettings& room = LoadRoom({{100}, {255}});
    Buy(room, 0);
    LevelController::Instance().OnLevelUp();
    EXPECT_TRUE(PersistentData::Data().PurchasedUpgrades.empty());
    // With the key gone, the next room counts as a first visit and works out an increase of its
    // own.
    EXPECT_FALSE(Prefs().HasKey(kScaleKey));
}

TEST_F(UpgradeControllerTest, StylesShownBeforeOwnershipWasKeptBecomeOwnedOnce) {
    PlayerData& data = PersistentData::Data();
    // Without this key the conversion counts as not yet done.
    Prefs().DeleteKey(UpgradeController::kPurchasesUpgradedKey);
    data.PremiumUpgades = {"CotBlue", "RugRed"};
    data.PurchasedPremium = {"RugRed"};
    Upgrades().ConvertPremiumUpgrades();
    // RugRed was owned already and is not added twice; CotBlue was only shown and is appended
    // after it.
    EXPECT_EQ(data.PurchasedPremium, (std::vector<std::string>{"RugRed", "CotBlue"}));
    // The mark that the conversion ran is a stored 0, so the default of -1 is what tells it from a
    // missing key.
    EXPECT_EQ(Prefs().GetInt(UpgradeController::kPurchasesUpgradedKey, -1), 0);

    // A style shown after the conversion must not become owned for free, so the second call
    // changes nothing.
    data.PremiumUpgades.push_back("LampGold");
    Upgrades().ConvertPremiumUpgrades();
    EXPECT_EQ(data.PurchasedPremium, (std::vector<std::string>{"RugRed", "CotBlue"}));
}

}  // namespace
}  // namespace nest
