// The holiday offers on a scene of their own: the holiday calendar, the band's bundle and the widgets
// of the pop-up and the shop card.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../economy/economy_test.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/data/preferences.h"
#include "engine/time/date_time.h"
#include "foundation/framework/ui_controller.h"
#include "online/config/server_variables.h"
#include "store/holiday/holiday_iap_controller.h"
#include "store/holiday/iap_holiday_offer.h"
#include "store/holiday/iap_holiday_offer_data.h"
#include "store/holiday/iap_holiday_offer_shop.h"
#include "store/holiday/ui_view_holiday_iap.h"
#include "store/holiday/ui_view_holiday_iap_layout.h"
#include "store/shop/ui_view_shop.h"

namespace nest::testing {
namespace {

// One date repeats every year, while several are taken as full dates. The holiday runs for `days`
// days from midnight of its start, and the end itself is excluded.
IAPHolidayData Holiday(int id, std::vector<std::string> dates, int days) {
    IAPHolidayData holiday;
    holiday.ID = id;
    holiday.startDate = std::move(dates);
    holiday.duration = days;
    holiday.bannerColor = holiday.windowColor = "#ffffff";
    return holiday;
}

class HolidayOfferTest : public EconomyTest {
protected:
    /// The game's clock at `now`, the switch on, the player at `taskList` in `band`, and a scene with
    /// the shop, its holiday card and the holiday screen (no home button).
    void StartAt(DateTime now, int taskList = 2, int band = 1, const std::function<void()>& before = {}) {
        // The restart picks up the clock from the options, so the time is set first. `before` then
        // runs on the new game's preferences while no scene exists, which lets a test plant a key
        // that the scene finds on loading.
        options_.startUtcTicks = now.ticks;
        RestartGame();
        if (before) before();
        ServerVariables::Vars().holidayIAPsActivated = true;
        PersistentData::Data().CurrentTaskListId = taskList;
        PersistentData::Data().PurchaserData.Band = band;
        // The switch, the task list and the band have to be set by now, because the holiday check
        // already runs as the scene loads: tests read the active holiday straight after StartAt,
        // without a frame in between.
        LoadScene(2, [](Scene& scene) {
            Object& ui = scene.CreateObject("UI");
            // Built from the inside out: the shop holds the card, and the holiday screen is given
            // that card, which its offer later reaches as ShopPanel.
            BuildUIViewHolidayIAP(ui, &BuildIAPHolidayOfferShop(BuildUIViewShop(ui)), nullptr);
            ui.AddComponent<UIController>();
        });
    }
    HolidayIAPController& Controller() { return HolidayIAPController::Instance(); }
    IAPHolidayOffer& Logic() { return *UIViewHolidayIAP::Instance()->HolidayOffer; }
    Preferences& Prefs() { return GetApp().GetPreferences(); }
    /// The check again, on `holidays` in place of the design data's.
    void CheckWith(std::vector<IAPHolidayData> holidays) {
        // The check follows the swap at once, so that the active holiday comes from the new list.
        Controller().holidays = std::move(holidays);
        Controller().CheckHoliday();
    }
};

TEST_F(HolidayOfferTest, AOneDateHolidayRunsEveryYearFromItsDayAtMidnightForItsDays) {
    struct Case {
        DateTime now;
        bool active;
    };
    // The cases sit on both edges: 20 December 00:00 is in, and 20 + 7 = 27 December 00:00 is out,
    // with the second before each edge on the other side. The year 2031 shows that the 2024 in the
    // date is ignored.
    const Case cases[] = {
        {DateTime::FromParts(2031, 12, 19, 23, 59, 59), false},
        {DateTime::FromParts(2031, 12, 20), true},
        {DateTime::FromParts(2031, 12, 26, 23, 59, 59), true},
        {DateTime::FromParts(2031, 12, 27), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.ToString());
        StartAt(c.now);
        CheckWith({Holiday(0, {"12/20/2024 12:00:00 AM"}, 7)});
        ASSERT_EQ(Controller().activeHoliday != nullptr, c.active);
        // Start and end are compared only while a holiday is active.
        if (!c.active) continue;
        EXPECT_EQ(Controller().holidayStart, DateTime::FromParts(2031, 12, 20));
        EXPECT_EQ(Controller().holidayEnd, DateTime::FromParts(2031, 12, 27));
    }
}

TEST_F(HolidayOfferTest, SeveralDatesAreFullDatesAndTheFirstRunningHolidayWins) {
    StartAt(DateTime::FromParts(2029, 4, 2, 9));
    // Both holidays cover 2 April 2029: the first from 30 March to 9 April, the second, a yearly
    // one, from 1 to 4 April. List order decides, so ID 0 wins. Were the first date read as
    // yearly, 26 March 2029 plus 10 days would cover the day too, and the start checked below
    // would be 26 March instead of 30 March.
    CheckWith({Holiday(0, {"3/26/2028 12:00:00 AM", "3/30/2029 12:00:00 AM"}, 10),
               Holiday(1, {"4/1/2020 12:00:00 AM"}, 3)});
    ASSERT_NE(Controller().activeHoliday, nullptr);
    EXPECT_EQ(Controller().activeHoliday->ID, 0);
    EXPECT_EQ(Controller().holidayStart, DateTime::FromParts(2029, 3, 30));
    EXPECT_EQ(Controller().holidayEnd, DateTime::FromParts(2029, 4, 9));

    CheckWith({Holiday(0, {"3/26/2028 12:00:00 AM"}, 3)});  // 2029's 26 March is past its days
    EXPECT_EQ(Controller().activeHoliday, nullptr);
}

TEST_F(HolidayOfferTest, TheCheckRunsWithTheSwitchOnFromTaskListTwo) {
    const DateTime spring = DateTime::FromParts(2027, 3, 25, 12);
    StartAt(spring, 1);
    EXPECT_EQ(Controller().activeHoliday, nullptr);
    // More frames than the 100 in which the pop-up opens further down, so its absence here isn't
    // just the delay.
    Frames(120);
    EXPECT_FALSE(UIViewHolidayIAP::IsOpen());
    EXPECT_FALSE(Logic().AnyRunning());

    StartAt(spring, 2);
    ASSERT_NE(Controller().activeHoliday, nullptr);
    EXPECT_EQ(Controller().activeHoliday->title, "holiday_spring_title");
    Frames(60);
    EXPECT_FALSE(UIViewHolidayIAP::IsOpen()) << "the pop-up waits 1.5 s";
    // 60 frames fall short of the delay and 100 in all exceed it, which brackets the opening from
    // both sides.
    Frames(40);
    EXPECT_TRUE(UIViewHolidayIAP::IsOpen());
}

TEST_F(HolidayOfferTest, EachBandGetsItsTierAndTheOtherTiersLoseTheirPreference) {
    struct Case {
        int band;
        int tier;
    };
    // Tiers are indices into Offers. Bands 1 to 4 map to band − 1, band 5 shares the last tier
    // with band 4, and band 0 gets the third tier, index 2.
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{4, 3}, Case{5, 3}, Case{0, 2}}) {
        SCOPED_TRACE(c.band);
        StartAt(DateTime::FromParts(2027, 3, 1, 12), 2, c.band);
        // Every tier is marked as running first; otherwise a missing key would prove nothing about
        // its removal.
        for (const auto& offer : Logic().Offers) Prefs().SetInt(offer->SaveName, 1);
        // This call does the clearing as well as the choosing, so it has to come before the keys
        // are checked. The chosen tier keeps its key.
        EXPECT_EQ(Logic().GetOffer(2), Logic().Offers[c.tier]);
        for (std::size_t i = 0; i < Logic().Offers.size(); ++i)
            EXPECT_EQ(Prefs().HasKey(Logic().Offers[i]->SaveName), static_cast<int>(i) == c.tier) << i;
    }
}

TEST_F(HolidayOfferTest, ABandChangeDropsTheOldBandsBundleAndOffersTheNewOnesByPopup) {
    // The key of band 1 is planted before the scene loads, as if the player had been given that
    // bundle and then moved to band 3.
    StartAt(DateTime::FromParts(2027, 3, 25, 12), 2, 3, [this] { Prefs().SetInt("iap_holiday_1", 1); });
    EXPECT_FALSE(Prefs().HasKey("iap_holiday_1"));
    Frames(100);
    ASSERT_TRUE(UIViewHolidayIAP::IsOpen());
    EXPECT_EQ(Logic().CurrentPurchase, Logic().Offers[2]);
    // The default of -1 tells a missing key from a stored holiday ID; 1 is spring again.
    EXPECT_EQ(Prefs().GetInt("iap_holiday_3", -1), 1);
}

TEST_F(HolidayOfferTest, ARestoredOneDateHolidayRunsFromItsLatestStartNotAfterNow) {
    // Given during last winter's holiday, the bundle's holiday has ended: its last chance is due.
    StartAt(DateTime::FromParts(2028, 1, 5, 12));
    const std::string key = Logic().Offers[0]->SaveName;
    Prefs().SetInt(key, 4);
    // The key was written after the scene had loaded, so the check has to run again to see it. In
    // 2028 the yearly start of 18 December is still ahead, so the year before is used: 18 December
    // 2027 to 1 January 2028. The holiday becomes active although it is over, because the bundle
    // still refers to it.
    Controller().CheckHoliday();
    ASSERT_NE(Controller().activeHoliday, nullptr);
    EXPECT_EQ(Controller().activeHoliday->ID, 4);
    EXPECT_EQ(Controller().holidayStart, DateTime::FromParts(2027, 12, 18));
    EXPECT_EQ(Controller().holidayEnd, DateTime::FromParts(2028, 1, 1));

    // A stored number that names no holiday restores nothing and frees the bundle.
    Prefs().SetInt(key, 9);
    Controller().CheckHoliday();
    EXPECT_EQ(Controller().activeHoliday, nullptr);
    EXPECT_FALSE(Prefs().HasKey(key));
}

TEST_F(HolidayOfferTest, ABundleWithoutGemsShowsNoGemsAfterOneWithGems) {
    StartAt(DateTime::FromParts(2027, 3, 25, 12));
    const IAPHolidayData* spring = Controller().activeHoliday;
    ASSERT_NE(spring, nullptr);
    const auto& rich = Logic().Offers[3];
    const auto& plain = Logic().Offers[0];
    // These two guard the design data: if the first tier gained gems or the last one lost them,
    // the checks below would no longer test anything.
    ASSERT_GT(rich->Gems, 0);
    ASSERT_EQ(plain->Gems, 0);
    IAPHolidayOfferShop& card = *Logic().ShopPanel;
    // The order matters: the same widgets are filled twice, so whatever the rich bundle turned on
    // must be turned off by the plain one. Both the pop-up and the shop card are checked for this.
    for (const auto& offer : {rich, plain}) {
        Logic().Show(offer, spring, IAPHolidayOffer::OpenType::store, "Test");
        card.Setup(offer, spring);
    }
    EXPECT_FALSE(Logic().Popup.gemInfo->GetObject().ActiveSelf());
    EXPECT_FALSE(card.Card.gemInfo->GetObject().ActiveSelf());
    EXPECT_TRUE(card.Card.energyInfo->GetObject().ActiveSelf());
    // The plain bundle holds two pieces, so the second widget stays on and the third goes off.
    EXPECT_TRUE(card.Card.items[1]->GetObject().ActiveSelf());
    EXPECT_FALSE(card.Card.items[2]->GetObject().ActiveSelf()) << "the rich bundle's third piece is gone";
}

}  // namespace
}  // namespace nest::testing
