// Prices as text, where stars and gems live, and what a spend writes.
#include <gtest/gtest.h>

#include "../economy_test.h"
#include "economy/wallets/cost.h"
#include "economy/wallets/currency_manager.h"

namespace nest::testing {
namespace {

using WalletsTest = EconomyTest;

// The coin part brings its own line break, so five coins without gems still end in a newline,
// while three gems alone start the text directly. Amounts below zero count as nothing to pay: -1
// and -4 read the same as 0 and 0.
TEST_F(WalletsTest, PricesPrintCoinsThenGemsOrFree) {
    struct Case {
        int coins, gems;
        std::string text;
    };
    const Case cases[] = {
        {5, 3, "5 <sprite name=\"Coin\">\n<sprite name=\"Gem\"> 3"},
        {5, 0, "5 <sprite name=\"Coin\">\n"},
        {0, 3, "<sprite name=\"Gem\"> 3"},
        {0, 0, Strings::Get("FREE")},
        {-1, -4, Strings::Get("FREE")},
    };
    for (const Case& c : cases) {
        Cost cost;
        cost.Currency = c.coins;
        cost.Gems = c.gems;
        EXPECT_EQ(cost.MakeString(), c.text) << c.coins << " coins, " << c.gems << " gems";
    }
    // Without this check the two free rows could pass with the missing-text marker on both sides.
    EXPECT_NE(Strings::Get("FREE"), Strings::kMissingText);
}

TEST_F(WalletsTest, TheEventBoardSpendsItsOwnStarsButTheMainGems) {
    PersistentData::Data().Currency = 100;
    PersistentData::Data().Gems = 50;
    EventsController::EventSaveData().EventBoardData.Currency = 30;
    // From here the coin balance comes from the event save's 30, not from the main save's 100.
    // Gems have no such split.
    SaveManager::SetEventBoard(true);

    EXPECT_EQ(CurrencyManager::Currency(), 30);
    std::vector<std::pair<int, int>> coinEvents, gemEvents;
    CurrencyManager::OnCurrencyChanged().Add(listeners, [&](int a, int t) { coinEvents.push_back({a, t}); });
    CurrencyManager::OnGemsChanged().Add(listeners, [&](int a, int t) { gemEvents.push_back({a, t}); });
    // Listeners get the amount spent as a positive number, then the new total: 30 - 10 gives {10,
    // 20} and 50 - 5 gives {5, 45}.
    CurrencyManager::Use({10, 5}, "event_board", "");

    EXPECT_EQ(EventsController::EventSaveData().EventBoardData.Currency, 20);
    EXPECT_EQ(PersistentData::Data().Currency, 100);
    EXPECT_EQ(coinEvents, (std::vector<std::pair<int, int>>{{10, 20}}));
    EXPECT_EQ(gemEvents, (std::vector<std::pair<int, int>>{{5, 45}}));
    // The gems left the main save on disk too, so a restart does not give them back.
    EXPECT_EQ(MainOnDisk().Gems, 45);
    RestartGame();
    EXPECT_EQ(PersistentData::Data().Gems, 45);
    EXPECT_EQ(EventsController::EventSaveData().EventBoardData.Currency, 20);
}

TEST_F(WalletsTest, ChangeEventsRunBeforeTheWrite) {
    PersistentData::Data().Currency = 10;
    // Puts the 10 on disk first, so the listener has a known old value to read there.
    PersistentData::Save(false, false);
    // A listener that never ran would leave -1, which no expected balance matches.
    int onDiskDuringEvent = -1;
    CurrencyManager::OnCurrencyChanged().Add(listeners,
                                             [&](int, int) { onDiskDuringEvent = MainOnDisk().Currency; });
    CurrencyManager::GiveCurrency(7, "task", "baby_1");
    EXPECT_EQ(onDiskDuringEvent, 10);
    EXPECT_EQ(MainOnDisk().Currency, 17);
    // Use subtracts without checking the balance: 17 - 20 leaves -3.
    CurrencyManager::Use({20, 0}, "upgrade purchased", "");
    EXPECT_EQ(CurrencyManager::Currency(), -3);  // callers test CanAfford first
}

TEST_F(WalletsTest, DebugSettersClampAndReportTheSizeOfTheChange) {
    PersistentData::Data().Currency = 25;
    std::pair<int, int> seen;
    CurrencyManager::OnCurrencyChanged().Add(listeners, [&](int a, int t) { seen = {a, t}; });
    // The request for -10 is clamped to 0, so the listener hears the distance really covered, 25,
    // without a sign.
    CurrencyManager::DebugSetCurrency(-10);
    EXPECT_EQ(seen, std::make_pair(25, 0));
    EXPECT_TRUE(CurrencyManager::CanAfford({0, 0}));
    EXPECT_FALSE(CurrencyManager::CanAfford({1, 0}));
}

}  // namespace
}  // namespace nest::testing
