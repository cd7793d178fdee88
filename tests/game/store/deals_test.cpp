// The shop's daily and weekend deals played through the real game: which bundle shows by band and
// day, the daily reset, the weekend window on the device's clock, and buying each deal.
#include <gtest/gtest.h>

#include <string>

#include "../../support/board_game_test.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/data/preferences.h"
#include "engine/time/clock.h"
#include "engine/ui/text.h"
#include "foundation/persistence/persistent_data.h"
#include "online/ads/ad_mgr.h"
#include "store/deals/iap_daily_deal.h"
#include "store/deals/iap_weekend_deal.h"
#include "store/shop/ui_view_shop.h"

namespace nest::testing {
namespace {

constexpr const char* kPrefix = "cc.varnel.nestgrove.";

class DealsTest : public BoardGameTest {
protected:
    /// Starts the game afresh at `now` on the same data folder, as a player coming back then.
    void StartAt(const std::string& now) {
        driver_.reset();
        now_ = now;
        Start();
    }
    static IAPDailyDeal& Daily() { return *UIViewShop::Instance()->DailyDeal; }
    static IAPWeekendDeal& Weekend() {
        return *App::Current().GetScenes().FindObjectOfType<IAPWeekendDeal>(true);
    }
    static Preferences& Prefs() { return App::Current().GetPreferences(); }
    static std::string Shown(const std::shared_ptr<IAPData>& data) {
        return data ? data->Id.substr(std::string(kPrefix).size()) : "none";
    }
    static bool WeekendShown() { return Weekend().Holder->ActiveSelf(); }
    int Gems() { return static_cast<int>(*Run("look").Find("gems")->GetInt64()); }
    /// The stored end of the deal day is the reset, less the part of a second the clock stood past
    /// a whole second when it was taken.
    static void ExpectDayEndsAt(const std::string& reset) {
        const auto stored = DateTime::Parse(Prefs().GetString(IAPDailyDeal::DailyDealSaveName));
        ASSERT_TRUE(stored.has_value());
        const std::int64_t early = SecondsBetween(*stored, *DateTime::Parse(reset));
        EXPECT_TRUE(early >= 0 && early <= 2) << stored->ToString() << " for " << reset;
    }
    void OpenShop() {
        Run("tap GemButton");
        Run("wait 1");
    }
};

TEST_F(DealsTest, TheDayMovesOnByOneAtEachResetHoweverLongThePlayerWasAway) {
    // 12:00 on a Monday: the first deal day ends at tomorrow's 10:00.
    StartAt("2027-03-01T12:00:00Z");
    EXPECT_EQ(Daily().Day, 0);
    EXPECT_EQ(Shown(Daily().Data), "dailydeal00");
    ExpectDayEndsAt("3/2/2027 10:00:00 AM");

    StartAt("2027-03-04T12:00:00Z");
    EXPECT_EQ(Daily().Day, 1);
    EXPECT_EQ(Prefs().GetInt(IAPDailyDeal::DaySaveName), 1);
    EXPECT_EQ(Shown(Daily().Data), "dailydeal03");
    ExpectDayEndsAt("3/5/2027 10:00:00 AM");

    // Open at the reset, with a trip to the background before it: one day on, not two.
    StartAt("2027-03-05T09:59:00Z");
    Run("away 30");
    Run("wait 45");
    EXPECT_EQ(Daily().Day, 2);
    ExpectDayEndsAt("3/6/2027 10:00:00 AM");
    Run("wait 60");
    EXPECT_EQ(Daily().Day, 2);
    OpenShop();
    EXPECT_NE(Daily().Card.timer.text->text.find("New in 23h"), std::string::npos)
        << Daily().Card.timer.text->text;
    EXPECT_TRUE(Run("look").Find("errors")->Items().empty());
}

TEST_F(DealsTest, EachBandAndDayShowsItsBundleAndRemoveAdsPicksTheAlternative) {
    struct Case {
        int band;
        int day;
        const char* withAds;
        const char* adsRemoved;
    };
    const Case cases[] = {
        {1, 4, "removeadsbundle", "dailydeal02"}, {1, 2, "dailydeal09", "dailydeal04"},
        {2, 0, "removeadsbundle", "dailydeal02"}, {3, 0, "dailydeal10", "dailydeal06"},
        {4, 2, "dailydeal10", "dailydeal06"},     {5, 4, "dailydeal14", "dailydeal14"},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "band " << c.band << " day " << c.day);
        EXPECT_EQ(Shown(Daily().GetDailyDealData(c.band, c.day)), c.withAds);
    }
    EXPECT_EQ(Daily().GetDailyDealData(0, 0), nullptr);
    EXPECT_EQ(Daily().GetDailyDealData(1, 5), nullptr);

    // Band 1, day 4: the remove-ads bundle with its mark, until remove-ads is bought elsewhere.
    Prefs().SetInt(IAPDailyDeal::DaySaveName, 4);
    StartAt(*Run("look").Find("now")->GetString());
    ASSERT_EQ(Shown(Daily().Data), "removeadsbundle");
    EXPECT_TRUE(Daily().Card.removeAdsMark->ActiveSelf());
    AdMgr::IAPRemoveAds();
    EXPECT_EQ(Shown(Daily().Data), "dailydeal02");
    EXPECT_FALSE(Daily().Card.removeAdsMark->ActiveSelf());
    EXPECT_EQ(Daily().Card.buy.label->text, "$1.99");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "band " << c.band << " day " << c.day);
        EXPECT_EQ(Shown(Daily().GetDailyDealData(c.band, c.day)), c.adsRemoved);
    }
}

TEST_F(DealsTest, ABoughtDailyDealStaysSoldOutUntilTheReset) {
    StartAt("2027-03-01T12:00:00Z");
    OpenShop();
    const int gems = Gems();
    Run("tap DailyDealBuyButton");
    PayOnSheet();
    Run("wait 1");
    EXPECT_EQ(Gems(), gems + 60);
    EXPECT_TRUE(Prefs().HasKey(IAPDailyDeal::PurchasedSave));
    EXPECT_TRUE(Daily().Card.soldOut->ActiveSelf());
    EXPECT_FALSE(Daily().Card.buy.root->ActiveSelf());

    StartAt("2027-03-02T09:00:00Z");
    EXPECT_TRUE(Daily().Purchased);
    EXPECT_TRUE(Daily().Card.soldOut->ActiveSelf());
    OpenShop();
    EXPECT_FALSE(HasTarget("DailyDealBuyButton"));

    StartAt("2027-03-02T10:00:01Z");
    EXPECT_FALSE(Daily().Purchased);
    EXPECT_FALSE(Prefs().HasKey(IAPDailyDeal::PurchasedSave));
    EXPECT_FALSE(Daily().Card.soldOut->ActiveSelf());
    EXPECT_EQ(Shown(Daily().Data), "dailydeal03");
}

TEST_F(DealsTest, TheWeekendDealRunsFromFriday17ToMondayOnTheDeviceClock) {
    StartAt("2027-03-05T16:59:00Z");
    EXPECT_FALSE(WeekendShown());
    EXPECT_FALSE(Prefs().HasKey(IAPWeekendDeal::WeekendDealSaveName));

    // The seconds into the minute at which the card started carry over to the end.
    StartAt("2027-03-05T17:00:20Z");
    ASSERT_TRUE(WeekendShown());
    const std::string end = Prefs().GetString(IAPWeekendDeal::WeekendDealSaveName);
    const std::int64_t past = SecondsBetween(*DateTime::Parse("2027-03-08T00:00:20Z"), *DateTime::Parse(end));
    EXPECT_TRUE(past >= 0 && past < 40) << end;
    EXPECT_EQ(Shown(Weekend().Data), "weekenddeal00");
    OpenShop();
    EXPECT_TRUE(HasTarget("WeekendDealBuyButton"));
    EXPECT_EQ(Weekend().Card.timer.text->text.rfind("Ends in 2d ", 0), 0u) << Weekend().Card.timer.text->text;

    // Sunday night, with a trip to the background: it ends once, at midnight.
    StartAt("2027-03-07T23:59:00Z");
    ASSERT_TRUE(WeekendShown());
    Run("away 20");
    Run("wait 70");
    EXPECT_FALSE(WeekendShown());
    EXPECT_EQ(Prefs().GetInt(IAPWeekendDeal::WeekendSaveName), 1);
    EXPECT_FALSE(Prefs().HasKey(IAPWeekendDeal::WeekendDealSaveName));
    Run("wait 60");
    EXPECT_EQ(Prefs().GetInt(IAPWeekendDeal::WeekendSaveName), 1);

    struct Case {
        const char* now;
        bool weekend;
        int secondsToEnd;
    };
    for (const Case& c :
         {Case{"2027-03-05T16:59:00Z", false, (55 * 60 + 1) * 60}, Case{"2027-03-07T23:59:30Z", true, 60},
          Case{"2027-03-08T00:00:00Z", false, 7 * 86400},
          Case{"2027-03-10T12:00:00Z", false, 4 * 86400 + 12 * 3600}}) {
        SCOPED_TRACE(c.now);
        StartAt(c.now);
        EXPECT_EQ(IAPWeekendDeal::IsWeekend(App::Current().GetClock().LocalNow()), c.weekend);
        EXPECT_EQ(IAPWeekendDeal::GetSecondsToEndOfDeal(), c.secondsToEnd);
    }
}

TEST_F(DealsTest, ABoughtWeekendDealHidesUntilTheNextWeekendsBundle) {
    StartAt("2027-03-06T10:00:00Z");
    OpenShop();
    const int gems = Gems();
    Run("tap WeekendDealBuyButton");
    PayOnSheet();
    Run("wait 1");
    EXPECT_EQ(Gems(), gems + 150);
    EXPECT_FALSE(WeekendShown());
    EXPECT_TRUE(Prefs().HasKey(IAPWeekendDeal::PurchasedSave));

    StartAt("2027-03-06T18:00:00Z");
    EXPECT_FALSE(WeekendShown());

    // The next weekend's first start ends the old deal; the one after shows the next bundle.
    StartAt("2027-03-13T10:00:00Z");
    EXPECT_FALSE(WeekendShown());
    EXPECT_FALSE(Prefs().HasKey(IAPWeekendDeal::PurchasedSave));
    EXPECT_EQ(Prefs().GetInt(IAPWeekendDeal::WeekendSaveName), 1);
    StartAt("2027-03-13T10:05:00Z");
    EXPECT_TRUE(WeekendShown());
    EXPECT_EQ(Shown(Weekend().Data), "weekenddeal01");
    EXPECT_FALSE(Weekend().Card.soldOut->ActiveSelf());
}

}  // namespace
}  // namespace nest::testing
