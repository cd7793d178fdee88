// The piggy bank played through the real game: filling, the screen's milestones and buy button, the
// purchases through the purchase layer, the end of a cycle, and what a restart keeps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../../support/board_game_test.h"
#include "board/pieces/board_piece.h"
#include "economy/wallets/currency_manager.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/ui_view_message.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/database.h"
#include "online/clock/network_time.h"
#include "store/piggy_bank/piggy_bank_controller.h"
#include "store/piggy_bank/piggy_bank_products.h"
#include "store/piggy_bank/ui_view_piggy_bank.h"
#include "store/purchasing/iap_database.h"
#include "store/purchasing/purchase_manager.h"

namespace nest::testing {
namespace {

/// The bank opens at level 2: the second task list.
constexpr int kBankList = 1;

// Returns the whole file as text. A file that cannot be opened gives an empty string, not an
// error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The tests change the bank's live save data, call the controller or its screen, and then compare
// the wallet, the labels and the files on disk.
class PiggyBankTest : public BoardGameTest {
protected:
    void SetUp() override {
        BoardGameTest::SetUp();
        EditSave([](PlayerData& save) { save.CurrentTaskListId = kBankList; });
        // A fatal failure in SetUp keeps the test body from running, so no test works on a bank
        // that was not set up.
        ASSERT_TRUE(Bank().IsSetUp());
    }
    static PiggyBankController& Bank() { return PiggyBankController::Instance(); }
    // This is the object the controller works on. A change counts in the running game at once, but
    // a test that needs it on disk calls SaveData. A restart replaces the object, so fetch it
    // again.
    static PiggyBankSaveData& Save() { return *Bank().saveData; }
    /// Puts the bank in this state, as the save holds it.
    static void Hold(float gems, int tier = 1) {
        // Only the gems and the tier are replaced. Chests, icon flags, canOpen and opened keep
        // their values, so tests that need others set them after this call.
        Save().savedGems = gems;
        Save().tier = PiggyBankTier(tier);
        Bank().SaveData();
    }
    /// One merge's worth of filling `count` times, as the board's merge event raises it.
    void Merges(int count) {
        BoardPiece* piece = nullptr;
        Board& board = Board::Instance();
        // Both loops stop at the first piece found. Any piece will do, since it merely serves as
        // the argument of the fill call.
        for (int y = 0; y < board.Height && !piece; ++y)
            for (int x = 0; x < board.Width && !piece; ++x) piece = board.PieceAt(x, y);
        ASSERT_NE(piece, nullptr);
        for (int i = 0; i < count; ++i) Bank().SaveGemsToPiggyBank(*piece);
    }
    // Reads the label, not the save. The two can differ while gems are flying.
    std::string Count() { return Bank()._piggyBankCount->text; }
    static UIViewPiggyBank& Screen() { return *UIViewPiggyBank::Instance(); }
    static bool BuyLive() { return Screen()._purchaseButton.button->interactable; }
    static std::string Message() {
        // With no message open this gives an empty string, so a search for an amount finds nothing
        // instead of failing on a closed screen.
        return UIViewMessage::IsOpen() ? UIViewMessage::Instance()->MessageText->text : std::string();
    }
    static int Gems() { return CurrencyManager::Gems(); }
    // Counts chests in the save on disk, so a chest shows up here once the game has written it.
    int StackedChests() {
        int chests = 0;
        for (const auto& piece : OnDisk().SavePieceData)
            if (piece->Type == MergeType::TreasureWoodenChest && piece->Locked == LockState::Reward) ++chests;
        return chests;
    }
    /// Starts the game again on the same folder and clock, staying on the screen it opens with.
    void RestartInPlace() {
        // The clock is read while the old game still runs, and that game is gone before the new
        // one opens the same folder.
        now_ = *driver_->Execute("look").Find("now")->GetString();
        driver_.reset();
        driver_ = std::make_unique<Driver>(Driver::Options{.dataDir = dir_, .now = now_});
        // Waits at most 40 x 0.5 = 20 seconds for the board. The extra second afterwards lets the
        // opening screen settle.
        for (int i = 0; i < 40 && !Board::Registered(); ++i) Run("wait 0.5");
        Run("wait 1");
    }
    /// Ends the cycle now, as its timer would.
    void EndCycleNow() {
        // The end is put in the past and the check called directly, so the whole cycle need not be
        // played.
        Save().endTimeString = NetworkTime::Now().AddSeconds(-60).ToString();
        Bank().CheckTimer();
        Run("wait 0.2");
    }
    /// Buys the bank through its screen: the buy button, then yes in the question.
    void BuyThroughTheScreen() {
        UIViewPiggyBank::Open();
        Run("wait 1");
        Run("tap PiggyBankBuyButton");
        Run("wait 0.5");
        // A failed assertion here leaves this helper, not the calling test, which then goes on to
        // its own checks.
        ASSERT_TRUE(UIViewMessage::IsOpen());
        Run("tap YesButton");
        PayOnSheet();
        Run("wait 0.5");
    }
};

TEST(PiggyBankTier, TableSpendingAndRise) {
    struct Row {
        int number;
        float price;
        int min, max;
    };
    for (const Row& row : {Row{1, 1.99f, 110, 200}, Row{2, 4.99f, 300, 550}, Row{3, 9.99f, 600, 1100},
                           Row{4, 19.99f, 1500, 2800}, Row{0, 0, 0, 0}, Row{5, 0, 0, 0}}) {
        const PiggyBankTier tier(row.number);
        // Numbers outside 1 to 4 give an empty tier: asking for 5 yields number 0, price 0 and no
        // gems.
        EXPECT_EQ(tier.tierNum, row.min ? row.number : 0);
        EXPECT_FLOAT_EQ(tier.price, row.price);
        EXPECT_EQ(tier.minGems, row.min);
        EXPECT_EQ(tier.maxGems, row.max);
    }
    // Each bound belongs to the higher tier: 0.99 is still tier 1 while 1 is tier 2, 4.99 is tier
    // 2 while 5 is tier 3, and from 10 on it is tier 4.
    for (const auto& [value, number] : std::vector<std::pair<double, int>>{
             {0, 1}, {0.99, 1}, {1, 2}, {4.99, 2}, {5, 3}, {9.99, 3}, {10, 4}, {120, 4}})
        EXPECT_EQ(PiggyBankTier::NumberForSpending(value), number) << value;
    EXPECT_EQ(PiggyBankTier(1).Next().tierNum, 2);
    EXPECT_EQ(PiggyBankTier(3).Next().tierNum, 4);
    EXPECT_EQ(PiggyBankTier(4).Next().tierNum, 4);
}

TEST(PiggyBankProducts, EachListNamesOneFlaggedProductPerTier) {
    const std::string good = R"({"Products": [
        {"Id": "a", "piggyBank": true}, {"Id": "b", "piggyBankBonus": true},
        {"Id": "c", "piggyBankLastChance": true}],
        "PurchaseIds": ["a", "a", "a", "a"], "BonusIds": ["b", "b", "b", "b"],
        "LastChanceIds": ["c", "c", "c", "c"], "ENABLE_LEVEL_NUM": 2})";
    EXPECT_EQ(PiggyBankProducts::Parse(good, "p.json").ENABLE_LEVEL_NUM, 2);
    struct Bad {
        std::string from, to, field;
    };
    // Each case spoils one thing: a list of three ids, an id whose product lacks the bonus flag,
    // an id that names no product, and a bank product that also carries gems of its own.
    for (const Bad& bad :
         {Bad{R"(["a", "a", "a", "a"])", R"(["a", "a", "a"])", "PurchaseIds"},
          Bad{R"(["b", "b", "b", "b"])", R"(["b", "b", "a", "b"])", "BonusIds[2]"},
          Bad{R"(["c", "c", "c", "c"])", R"(["c", "c", "c", "x"])", "LastChanceIds[3]"},
          Bad{R"("piggyBank": true})", R"("piggyBank": true, "Gems": 5})", "PurchaseIds[0]"}}) {
        std::string text = good;
        // Replaces the first match. The from text must occur in the good text exactly as written,
        // or replace throws.
        text.replace(text.find(bad.from), bad.from.size(), bad.to);
        try {
            PiggyBankProducts::Parse(text, "p.json");
            ADD_FAILURE() << bad.field << " was taken";
        } catch (const RecordError& error) {
            // The error has to name the list and, for a single bad entry, its index, so that the
            // faulty line can be found.
            EXPECT_NE(std::string(error.what()).find(bad.field), std::string::npos) << error.what();
        }
    }
}

TEST_F(PiggyBankTest, MergesFillAQuarterGemEachUpToTheCeilingAndEveryTenGemsFly) {
    Hold(0);
    // 39 x 0.25 = 9.75, one merge short of the tenth gem.
    Merges(39);
    EXPECT_EQ(Count(), "9.75");
    Merges(1);
    // The 40th merge sends gems flying: the count waits one gem short until they land.
    EXPECT_EQ(Count(), "9");
    Run("wait 1.5");
    EXPECT_EQ(Count(), "10");
    // 400 x 0.25 = 100 more makes 110, the minimum of tier 1. The 360 after that add 90 and reach
    // its maximum of 200, where ten further merges change nothing.
    Merges(400);
    EXPECT_FLOAT_EQ(Save().savedGems, 110);
    Merges(360);
    EXPECT_FLOAT_EQ(Save().savedGems, 200);
    Merges(10);
    EXPECT_FLOAT_EQ(Save().savedGems, 200);
}

TEST_F(PiggyBankTest, OpeningTheScreenCollectsThePassedChestsOnceAndTheBuyButtonAtTheMinimum) {
    // 44 gems lie past the first chest but before the second, and well below the minimum of 110.
    Hold(44);
    UIViewPiggyBank::Open();
    Run("wait 0.1");
    EXPECT_FALSE(BuyLive());
    EXPECT_EQ(Screen()._descriptionText->text, Strings::Get("PIGGY_BANK_DESC_1"));
    // Reopened before the chest's flight ends, it does not count the chest again.
    UIViewPiggyBank::Close();
    UIViewPiggyBank::Open();
    Run("wait 1");
    EXPECT_FLOAT_EQ(Save().savedChests, 1);
    EXPECT_TRUE(Save().hideChestIcon1);
    EXPECT_FALSE(Save().hideChestIcon2);
    EXPECT_EQ(Screen()._chestsText->text, "1");
    EXPECT_FALSE(BuyLive());
    // A tap before the minimum asks nothing.
    Screen().OnPurchaseButton();
    EXPECT_FALSE(UIViewMessage::IsOpen());
    UIViewPiggyBank::Close();

    Hold(110);
    UIViewPiggyBank::Open();
    // The description changes at once, but the button comes alive later: not yet at 0.2 seconds,
    // and by 0.8.
    Run("wait 0.2");
    EXPECT_FALSE(BuyLive());
    EXPECT_EQ(Screen()._descriptionText->text, Strings::Get("PIGGY_BANK_DESC_2"));
    Run("wait 0.6");
    EXPECT_TRUE(BuyLive());
    EXPECT_TRUE(Save().canOpen);
    EXPECT_FALSE(Screen()._minGemsSign->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Save().savedChests, 2);
    UIViewPiggyBank::Close();

    // Filled past the last chest while closed: it comes at the next opening.
    Hold(160);
    UIViewPiggyBank::Open();
    Run("wait 1");
    EXPECT_FLOAT_EQ(Save().savedChests, 3);
}

TEST_F(PiggyBankTest, ABankFilledPastEveryChestWhileClosedCollectsAllThreeAtOnce) {
    Hold(160);
    UIViewPiggyBank::Open();
    Run("wait 1");
    // A single opening takes the count from 0 to 3, where the test above collects the chests over
    // several openings.
    EXPECT_FLOAT_EQ(Save().savedChests, 3);
    EXPECT_EQ(Screen()._chestsText->text, "3");
}

TEST_F(PiggyBankTest, BuyingPaysTheWholeGemsAndChestsThenOffersHalfAsMuchAgain) {
    Hold(120.75f);
    Save().savedChests = 2;
    // The chests and the minimum are marked as already collected, so opening the screen adds
    // nothing and the buy button is live from the start.
    Save().hideChestIcon1 = Save().hideChestIcon2 = true;
    Save().canOpen = Save().hideMinGemsSign = true;
    Bank().SaveData();
    const int before = Gems();
    const int stacked = StackedChests();
    BuyThroughTheScreen();
    // The fraction is dropped: 120.75 saved gems pay 120.
    EXPECT_EQ(Gems(), before + 120);
    EXPECT_TRUE(Save().opened);
    EXPECT_EQ(Save().tier->tierNum, 2);
    // The bonus is 1.5 times the unrounded savings: 120.75 x 1.5 = 181.125, shown as 181. The
    // spaces around it keep the search from matching part of a longer number.
    EXPECT_NE(Message().find(" 181 "), std::string::npos) << Message();
    EXPECT_EQ(Screen()._currentSavingsText->text, Strings::Get("YOU_GOT"));
    // The chests wait on the reward stack.
    EXPECT_EQ(StackedChests(), stacked + 2);

    Run("tap YesButton");
    PayOnSheet();
    Run("wait 0.5");
    EXPECT_EQ(Gems(), before + 120 + 181);
    EXPECT_EQ(Screen()._gemsText->text, "301");
    // An opened bank fills no more.
    Merges(4);
    // The bonus is added to the savings, giving 301.75, while the screen shows 301. Four merges
    // would have added one more gem.
    EXPECT_FLOAT_EQ(Save().savedGems, 120.75f + 181);
}

TEST_F(PiggyBankTest, TheLastTierStaysAndABankIsPaidOnceACycle) {
    Hold(1600, 4);
    const int before = Gems();
    // Calls the handler directly, as a delivered purchase would, without the screen or the payment
    // sheet.
    Bank().OnPurchaseFinished();
    EXPECT_EQ(Gems(), before + 1600);
    EXPECT_EQ(Save().tier->tierNum, 4);
    // The bank is written opened before the grant writes the wallet: a game killed between the two
    // writes, or the same cycle's bank delivered twice, never pays it again.
    const PiggyBankSaveData onDisk = FromJson<PiggyBankSaveData>(
        ReadFile(dir_ / Varnel::Database::FilePath(PiggyBankSaveData::Collection(),
                                                   PiggyBankSaveData::kDefaultInstanceId)));
    EXPECT_TRUE(onDisk.opened);
    EXPECT_EQ(onDisk.tier->tierNum, 4);
    EXPECT_EQ(onDisk.prevSavedGems, 1600);
    Bank().OnPurchaseFinished();
    EXPECT_EQ(Gems(), before + 1600);
}

TEST_F(PiggyBankTest, ACycleEndingUnboughtOffersTheLastChanceOnlyFromTheMinimum) {
    // 100 is below tier 1's minimum of 110, so the cycle ends with no offer and the gems are lost.
    Hold(100);
    EndCycleNow();
    EXPECT_FALSE(UIViewMessage::IsOpen());
    EXPECT_FLOAT_EQ(Save().savedGems, 0);

    Hold(150);
    Save().savedChests = 1;
    Bank().SaveData();
    EndCycleNow();
    EXPECT_NE(Message().find(" 150 "), std::string::npos) << Message();
    // The bank is already empty while the question is open, so the 150 paid below must come from
    // an amount kept apart from savedGems.
    EXPECT_FLOAT_EQ(Save().savedGems, 0);
    EXPECT_EQ(Save().tier->tierNum, 1);
    // More than 71 hours ahead means that a new cycle has begun and its clock does not wait for
    // the answer.
    EXPECT_GT(*DateTime::Parse(Save().endTimeString), NetworkTime::Now().AddSeconds(71 * 3600));
    const int before = Gems();
    Run("tap YesButton");
    PayOnSheet();
    Run("wait 0.5");
    EXPECT_EQ(Gems(), before + 150);
    EXPECT_EQ(Save().tier->tierNum, 2);
}

TEST_F(PiggyBankTest, ACycleThatEndsWhileTheBankIsBoughtWaitsForThePurchase) {
    Hold(150);
    Save().canOpen = true;
    Bank().SaveData();
    const int before = Gems();
    Bank().StartPiggyBankPurchase();
    // The end comes in the same frame, with the purchase in the layer's hands.
    Save().endTimeString = NetworkTime::Now().AddSeconds(-1).ToString();
    Bank().CheckTimer();
    // With a purchase under way the check leaves the bank as it is. Emptying it now would lose the
    // 150 gems being paid for.
    EXPECT_FLOAT_EQ(Save().savedGems, 150);
    PayOnSheet();
    Run("wait 1");
    EXPECT_EQ(Gems(), before + 150);
    // Then the cycle ends: emptied, and no last chance for a bank that was bought.
    EXPECT_FLOAT_EQ(Save().savedGems, 0);
    EXPECT_FALSE(Save().opened);
    // The search is for 150 alone, the last chance's amount. A bonus question for this bank would
    // name 150 x 1.5 = 225.
    EXPECT_EQ(Message().find(" 150 "), std::string::npos);
    EXPECT_GT(*DateTime::Parse(Save().endTimeString), NetworkTime::Now());
}

TEST_F(PiggyBankTest, ARestartKeepsTheBankAndAnOverdueCycleEndsOnTheReadyScreen) {
    Hold(60.5f, 2);
    // Copied before the restart, because the save object it comes from is replaced.
    const std::string end = Save().endTimeString;
    Start();
    ASSERT_TRUE(Bank().IsSetUp());
    EXPECT_FLOAT_EQ(Save().savedGems, 60.5f);
    EXPECT_EQ(Save().tier->tierNum, 2);
    EXPECT_EQ(Save().endTimeString, end);
    EXPECT_EQ(Count(), "60.5");

    Hold(400, 2);
    Save().endTimeString = NetworkTime::Now().AddSeconds(-3600).ToString();
    Bank().SaveData();
    // The question is expected on the screen the game opens with, so this restart stays there.
    RestartInPlace();
    EXPECT_NE(Message().find(" 400 "), std::string::npos) << Message();
    EXPECT_FLOAT_EQ(Save().savedGems, 0);
    EXPECT_EQ(Screen()._gemsText->text, "0");
    // An unbought bank keeps its tier, so the new cycle shows tier 2's minimum of 300.
    EXPECT_EQ(Screen()._minGemsAmountText->text, "300");
}

TEST_F(PiggyBankTest, BonusAndLastChanceDeliveredAfterARestartPayTheirOwnCycle) {
    Hold(120.75f);
    Save().canOpen = true;
    Bank().SaveData();
    BuyThroughTheScreen();
    // The restart comes while the bonus question is unanswered, so what it would pay has to come
    // back from disk.
    Start();
    int before = Gems();
    // Index 0 is the bonus of tier 1, the bank that was bought, although the bank itself has risen
    // to tier 2 by now.
    PurchaseManager::Instance().BuyProduct(
        IAPDatabase::Instance().GetIAPDataWithId(PiggyBankProducts::Get().BonusIds[0]));
    PayOnSheet();
    Run("wait 0.5");
    EXPECT_EQ(Gems(), before + 181);

    Hold(150, 2);
    Save().savedChests = 1;
    Bank().SaveData();
    EndCycleNow();
    Start();
    // The wallet is read again after the restart, so the difference holds the last chance's gems
    // and nothing from the bonus.
    before = Gems();
    PurchaseManager::Instance().BuyProduct(
        IAPDatabase::Instance().GetIAPDataWithId(PiggyBankProducts::Get().LastChanceIds[1]));
    PayOnSheet();
    Run("wait 0.5");
    EXPECT_EQ(Gems(), before + 150);
    // The last-chance purchase raises the tier as an ordinary one does, here from 2 to 3.
    EXPECT_EQ(Save().tier->tierNum, 3);
}

}  // namespace
}  // namespace nest::testing
