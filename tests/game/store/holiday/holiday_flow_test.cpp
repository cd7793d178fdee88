// The holiday bundle through the driver, as a player meets it: its pop-up, the home button, buying,
// restarts and the last chance at the holiday's end.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "board/grid/board.h"
#include "board_game_test.h"
#include "engine/core/app.h"
#include "engine/data/json.h"
#include "engine/data/preferences.h"
#include "home/daydream/day_dream_controller.h"
#include "store/holiday/iap_holiday_offer.h"
#include "store/holiday/iap_holiday_offer_shop.h"
#include "store/holiday/ui_view_holiday_iap.h"

namespace nest {
namespace {

// Spring 2027 runs from 22 March to 1 April; winter from 18 December to 1 January.
constexpr const char* kInSpring = "2027-03-25T12:00:00Z";
// The key's presence in the preferences marks the bundle as running, and its value is the ID of
// the holiday it was given in: 1 for spring here, 4 for winter in the last test. An ID can be 0,
// so the value alone can't serve as a flag.
constexpr const char* kBandOneBundle = "iap_holiday_1";
constexpr const char* kBandTwoBundle = "iap_holiday_2";

class HolidayFlowTest : public testing::BoardGameTest {
protected:
    /// A game past its first task list and its career choice in `band`, started at `now` (with `pref`
    /// set to `value` when given) and left at home for 3 s.
    void Prepare(int band, const std::string& now, const std::string& pref = "", int value = 0) {
        Start();
        DayDreamController::SaveData()->Unlocked = true;
        DayDreamController::SaveData()->SaveLocal();
        if (!pref.empty()) {
            App::Current().GetPreferences().SetInt(pref, value);
            App::Current().GetPreferences().Save();
        }
        // The running game has to be gone before its save file is edited, so that it can't write
        // its own copy over the edit. The file stream is a temporary and closes at the end of its
        // statement, so Launch reads the whole file.
        driver_.reset();
        PlayerData save = OnDisk();
        save.CurrentTaskListId = 2;
        save.PurchaserData.Band = band;
        std::ofstream(dir_ / "Player_v3.Data") << ToJson(save);
        now_ = now;
        Launch();
    }
    /// Starts the game again, at home, 3 s after the scene began.
    void Launch() {
        // A relaunch goes on from the time the running game had reached. Prepare arrives here with
        // no driver, so the time it has just set stands.
        if (driver_) now_ = *driver_->Execute("look").Find("now")->GetString();
        driver_.reset();
        driver_ = std::make_unique<Driver>(Driver::Options{.dataDir = dir_, .now = now_});
        // Waits at most 40 × 0.5 s = 20 s for the board to register. The 3 s after it outlast the
        // 1.5 s that the pop-up waits before it opens.
        for (int i = 0; i < 40 && !Board::Registered(); ++i) Run("wait 0.5");
        Run("wait 3");
    }
    bool ScreenOpen(const std::string& name) {
        const JsonValue look = Run("look");
        // The loop reads through the pointer that Find returns, so the look is kept in a variable
        // that outlives the range expression.
        for (const JsonValue& screen : look.Find("screens")->Items())
            if (*screen.GetString() == name) return true;
        return false;
    }
    bool HolidayOpen() { return ScreenOpen("UIViewHolidayIAP"); }
    bool Running(const std::string& key) { return App::Current().GetPreferences().HasKey(key); }
    bool Shows(const std::string& text) {
        const JsonValue look = Run("look");
        // Entries without a string are skipped, and a match anywhere inside a text is enough.
        for (const JsonValue& shown : look.Find("texts")->Items())
            if (shown.GetString() && shown.GetString()->find(text) != std::string::npos) return true;
        return false;
    }
    int Energy() { return static_cast<int>(*Run("look").Find("energy")->GetInt64()); }
};

TEST_F(HolidayFlowTest, ClosingKeepsTheBundleRunningAndBuyingBringsThePopupBackNextStart) {
    Prepare(1, kInSpring);
    ASSERT_TRUE(HolidayOpen());
    EXPECT_EQ(App::Current().GetPreferences().GetInt(kBandOneBundle, -1), 1) << "given in spring";

    Run("tap HolidayCloseButton");
    Run("wait 1");
    EXPECT_FALSE(HolidayOpen());
    EXPECT_TRUE(Running(kBandOneBundle));
    EXPECT_TRUE(HasTarget("HolidayOfferButton"));

    Launch();
    EXPECT_FALSE(HolidayOpen()) << "a running bundle comes with no pop-up";
    ASSERT_TRUE(HasTarget("HolidayOfferButton"));

    const int energy = Energy();
    Run("tap HolidayOfferButton");
    Run("wait 1");
    ASSERT_TRUE(HolidayOpen());
    Run("tap HolidayBuyButton");
    PayOnSheet();
    Run("wait 2");
    EXPECT_FALSE(HolidayOpen());
    EXPECT_FALSE(Running(kBandOneBundle));
    EXPECT_FALSE(HasTarget("HolidayOfferButton"));
    // The bundle comes through the gift pop-up, one gift a tap.
    for (int i = 0; i < 8 && HasTarget("CollectButton"); ++i) {
        // The loop ends once no button is left, and its limit of eight taps keeps a pop-up that
        // won't close from hanging the test. The energy is read after it because it comes with the
        // collected gifts.
        Run("tap CollectButton");
        Run("wait 1");
    }
    EXPECT_EQ(Energy(), energy + 150);

    Launch();
    EXPECT_TRUE(HolidayOpen()) << "bought, the bundle is offered again while the holiday lasts";
}

TEST_F(HolidayFlowTest, TheLastChanceWaitsForLeavingTheBoardAndBuyingThereEndsIt) {
    Prepare(2, "2027-03-31T23:58:00Z");
    ASSERT_TRUE(HolidayOpen());
    Run("tap HolidayCloseButton");
    Run("tap ToBoardButton");
    // From 23:58 there are at most 120 s left of the holiday, so 150 s on the board carry the
    // clock past midnight, where spring ends.
    Run("wait 150");
    EXPECT_FALSE(HolidayOpen()) << "not over the board";
    // The end of the holiday alone doesn't remove the key: the bundle stays owed its last chance
    // until the player is back home.
    EXPECT_TRUE(Running(kBandTwoBundle));

    Run("tap ToHomeButton");
    Run("wait 2");
    ASSERT_TRUE(HolidayOpen());
    EXPECT_TRUE(Shows("Last chance!"));
    Run("tap HolidayBuyButton");
    PayOnSheet();
    Run("wait 2");
    EXPECT_FALSE(HolidayOpen());
    // Closing a last chance without buying opens this message, as the next test shows; a purchase
    // has to skip it.
    EXPECT_FALSE(ScreenOpen("UIViewMessage"));
    EXPECT_FALSE(Running(kBandTwoBundle));
    EXPECT_FALSE(UIViewHolidayIAP::Instance()->HolidayOffer->ShopPanel->ExpireOfferShowing);
}

TEST_F(HolidayFlowTest, ABundleOfLastWinterGoesStraightToItsLastChanceAndDecliningEndsIt) {
    // The stored 4 names the winter holiday. On 5 January 2028 its latest run, 18 December to 1
    // January, is already over, so the first pop-up is the last chance.
    Prepare(1, "2028-01-05T12:00:00Z", kBandOneBundle, 4);
    ASSERT_TRUE(HolidayOpen());
    EXPECT_TRUE(Shows("Last chance!"));
    Run("tap HolidayCloseButton");
    Run("wait 1");
    // Closing isn't final yet: the bundle ends only when the message is answered with No.
    ASSERT_TRUE(ScreenOpen("UIViewMessage"));
    Run("tap NoButton");
    Run("wait 1");
    EXPECT_FALSE(Running(kBandOneBundle));

    Launch();
    EXPECT_FALSE(HolidayOpen());
    EXPECT_FALSE(HasTarget("HolidayOfferButton"));
}

}  // namespace
}  // namespace nest
