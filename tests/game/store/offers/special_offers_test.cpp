// The special offers played through the real game: how the home slots rank and keep offers, the last
// chance, the milestone choice, the follow-up and value pack, the shop's card and the limited deal,
// purchases, and what survives a restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../support/board_game_test.h"
#include "economy/energy/energy_manager.h"
#include "economy/gifts/gift_controller.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/data/preferences.h"
#include "engine/time/date_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/ui_view_message.h"
#include "foundation/framework/ui_panel_view.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"
#include "online/ads/ad_mgr.h"
#include "online/clock/network_time.h"
#include "store/offers/iap_special_offer.h"
#include "store/offers/iap_special_offer_button.h"
#include "store/offers/iap_special_offer_shop.h"
#include "store/offers/ui_view_special_offer.h"
#include "store/shop/ui_view_shop.h"

namespace nest::testing {
namespace {

using Offer = std::shared_ptr<IAPSpecialOfferData>;

// Tests drive the game both through driver commands and by calling its objects directly in the
// same process. The accessors look those objects up at each call, so they follow a restart. An
// Offer or reference taken before a Start still belongs to the earlier run, which is why the tests
// fetch offers again afterwards.
class SpecialOffersTest : public BoardGameTest {
protected:
    void StartAtHome() {
        Start();
        GoHome();
    }
    // The two seconds are game time, so offers' timers run on during them. The last-chance test
    // counts on the pop-up being open by the time this returns.
    void GoHome() {
        Run("tap ToHomeButton");
        Run("wait 2");
    }
    // Dereferenced without a check, so a game must be running before this or Slot() is used.
    static IAPSpecialOffer& Offers() { return *IAPSpecialOffer::Registered(); }
    static IAPSpecialOfferButton& Slot() { return *Offers().MilestoneButton; }
    static Preferences& Prefs() { return App::Current().GetPreferences(); }
    /// A milestone offer of the test's own, apart from the table.
    static Offer Made(const std::string& name, int priority, int seconds) {
        auto offer = std::make_shared<IAPSpecialOfferData>();
        // A product the store knows, so that it sells the test's own bundle under that id.
        offer->Id = "cc.varnel.nestgrove.valuepack";
        // The save name is the preference key. Offers made with different names keep separate
        // timers even though they share one product id.
        offer->SaveName = "iap_test_" + name;
        offer->Name = "Value_Pack";
        offer->Sprite = offer->HomeViewSprite = "store/bundle_value";
        offer->Price = 1.99;
        offer->Gems = 10;
        offer->Priority = priority;
        offer->SecondsAvailableFor = seconds;
        return offer;
    }
    /// Seconds from now to the offer's stored end.
    static double SecondsToEnd(const Offer& offer) {
        // A preference takes three forms in these tests: an end date while the offer runs,
        // "pending" while it waits without having run, and a bare number of seconds when it waits
        // with time left. This helper is for the first form.
        const std::optional<DateTime> end = DateTime::Parse(offer->Preference());
        EXPECT_TRUE(end) << offer->SaveName << " holds " << offer->Preference();
        // An end still ahead gives a positive number. When the text is no date, the failure is
        // already recorded above and 0 avoids reading an empty optional.
        return end ? SecondsBetweenExact(NetworkTime::Now(), *end) : 0;
    }
    bool IsOpen(const std::string& screen) {
        // The reply is kept in a local because the loop walks items inside it. Looping straight
        // over a temporary reply would leave the items dangling.
        const JsonValue look = Run("look");
        for (const JsonValue& open : look.Find("screens")->Items())
            if (*open.GetString() == screen) return true;
        return false;
    }
    std::string PopupTimer() { return Offers().Popup.timer.text->text; }
    int Gems() { return static_cast<int>(*Run("look").Find("gems")->GetInt64()); }
};

TEST_F(SpecialOffersTest, TheSlotRanksOffersByPriority) {
    Start();
    IAPSpecialOfferButton& slot = Slot();
    // Making an offer starts no clock: its 3600 seconds count from the moment Setup puts it in the
    // slot.
    const Offer five = Made("five", 5, 3600), threeA = Made("three_a", 3, 3600);
    const Offer threeB = Made("three_b", 3, 3600), eight = Made("eight", 8, 3600);

    slot.Setup(five);
    EXPECT_EQ(slot.Data, five);
    EXPECT_NEAR(SecondsToEnd(five), 3600, 2);

    // Priority 3 is below the slot's 5, so the offer goes to the stash. It has not run yet, so it
    // is stored as "pending" and not as a number of seconds.
    slot.Setup(threeA);
    EXPECT_EQ(slot.Data, five);
    EXPECT_EQ(slot.Stash, std::vector<Offer>{threeA});
    EXPECT_EQ(threeA->Preference(), "pending");

    // One of the same rank takes the waiting place; the first keeps "pending" for the next start.
    slot.Setup(threeB);
    EXPECT_EQ(slot.Stash, std::vector<Offer>{threeB});
    EXPECT_EQ(threeA->Preference(), "pending");

    // Ten seconds pass so that the time left to the displaced offer can be told apart from its
    // full 3600.
    Run("wait 10");
    slot.Setup(eight);
    EXPECT_EQ(slot.Data, eight);
    // Offers join the stash at the end, so the displaced five stands behind threeB although it
    // ranks higher.
    EXPECT_EQ(slot.Stash, (std::vector<Offer>{threeB, five}));
    // Leaving the slot turns the end date into the seconds left, 3600 - 10 = 3590, so time spent
    // waiting is not counted against the offer.
    EXPECT_NEAR(std::stoi(five->Preference()), 3590, 2);

    // Same rank: the later one replaces the slot's offer, which waits nowhere but keeps its end.
    const Offer eightToo = Made("eight_too", 8, 3600);
    slot.Setup(eightToo);
    EXPECT_EQ(slot.Data, eightToo);
    EXPECT_EQ(slot.Stash, (std::vector<Offer>{threeB, five}));
    EXPECT_TRUE(DateTime::Parse(eight->Preference()));
}

TEST_F(SpecialOffersTest, TheOldestWaitingOfferTakesTheSlotWithTheTimeItKept) {
    Start();
    IAPSpecialOfferButton& slot = Slot();
    // Priority 9 keeps the other two waiting, and three seconds make the holder run out during the
    // wait below.
    const Offer holder = Made("holder", 9, 3);
    const Offer pending = Made("pending", 3, 600);
    const Offer kept = Made("kept", 5, 600);
    // This is the form a displaced offer leaves behind: 120 of its 600 seconds remain.
    Prefs().SetString(kept->SaveName, "120");

    slot.Setup(holder);
    slot.Setup(pending);
    slot.Setup(kept);
    // Waiting again must not throw away the seconds it kept.
    EXPECT_EQ(kept->Preference(), "120");
    EXPECT_EQ(slot.Stash, (std::vector<Offer>{pending, kept}));

    // One second past the holder's end, the slot should have moved on to the stash without any
    // call from the test.
    Run("wait 4");
    EXPECT_EQ(slot.Data, pending) << "the oldest, not the highest";
    // A "pending" offer gets its full 600 seconds, counted from taking the slot. The tolerance of
    // 5 covers the second or so it has already run.
    EXPECT_NEAR(SecondsToEnd(pending), 600, 5);

    // Resetting the slot for its current offer deletes that offer's preference and brings in the
    // next one waiting.
    slot.ResetButton(pending);
    EXPECT_FALSE(pending->HasPreference());
    EXPECT_EQ(slot.Data, kept);
    // The end is now plus the stored 120 seconds, not the 600 the offer was made with.
    EXPECT_NEAR(SecondsToEnd(kept), 120, 2);
    EXPECT_TRUE(slot.Stash.empty());
}

TEST_F(SpecialOffersTest, AWaitingOfferThatEndsAtOnceLeavesTheSlotEmpty) {
    Start();
    IAPSpecialOfferButton& slot = Slot();
    const Offer holder = Made("holder", 9, 2);
    const Offer spent = Made("spent", 3, 600);
    // Zero seconds left means that this offer's end has come the moment it takes the slot.
    Prefs().SetString(spent->SaveName, "0");
    slot.Setup(holder);
    slot.Setup(spent);

    Run("wait 3");
    EXPECT_EQ(slot.Data, nullptr);
    EXPECT_TRUE(slot.Stash.empty());
    EXPECT_FALSE(slot.GetObject().ActiveSelf());
    // The holder's last chance runs, so the one that ended behind it keeps its end for the next start.
    EXPECT_TRUE(slot.ExpireOfferShowing);
    EXPECT_TRUE(holder->Expired);
    // Taking the slot turned the stored "0" into an end date, so the preference parses as a date
    // again although the offer has left the slot.
    EXPECT_TRUE(DateTime::Parse(spent->Preference()));
}

TEST_F(SpecialOffersTest, ATapWhoseRecheckEmptiesTheSlotShowsOnlyTheLastChance) {
    StartAtHome();
    IAPSpecialOfferButton& slot = Slot();
    // A table offer: the tap re-arms the table's offers.
    const Offer offer = Offers().GetOffer(5);
    // AddOffer puts a table offer in its own place, here the milestone slot, and starts its time.
    Offers().AddOffer(offer);
    Run("wait 0.5");
    // Its end passes while the tracker still counts (the clock was set back meanwhile).
    Prefs().SetString(offer->SaveName, NetworkTime::Now().AddSeconds(-5).ToString());
    // The tap reads the preferences again and finds an end five seconds in the past, so the offer
    // expires during the tap itself. Opening the usual pop-up as well would show an offer that no
    // longer holds the slot.
    Run("tap MilestoneOfferButton");
    Run("wait 1");
    EXPECT_EQ(slot.Data, nullptr);
    ASSERT_TRUE(IsOpen("UIViewSpecialOffer"));
    EXPECT_EQ(Offers().CurrentPurchase, offer);
    EXPECT_EQ(PopupTimer(), Strings::Get("LAST_CHANCE"));
}

TEST_F(SpecialOffersTest, TheLastChanceWaitsForTheHomeAndEndsTheOffer) {
    enum class Ending { Decline, AcceptThenClose, Buy };
    Start();
    int n = 0;
    // All three endings run in one game, so each round must leave the slot, the flags and the
    // screens clean for the next.
    for (Ending ending : {Ending::Decline, Ending::AcceptThenClose, Ending::Buy}) {
        SCOPED_TRACE(static_cast<int>(ending));
        IAPSpecialOfferButton& slot = Slot();
        // The counter gives each round its own preference key (last_0, last_1, last_2), so no
        // round meets the stored state of an earlier one.
        const Offer offer = Made("last_" + std::to_string(n++), 6, 2);
        slot.Setup(offer);
        Run("wait 3");
        EXPECT_FALSE(IsOpen("UIViewSpecialOffer")) << "not over the board";
        EXPECT_TRUE(offer->Expired);
        // The preference outlives the timer: it is deleted when the last chance is answered, not
        // when the time runs out.
        EXPECT_TRUE(offer->HasPreference());

        GoHome();
        ASSERT_TRUE(IsOpen("UIViewSpecialOffer"));
        EXPECT_EQ(Offers().CurrentPurchase, offer);
        EXPECT_EQ(PopupTimer(), Strings::Get("LAST_CHANCE"));
        const int gems = Gems();
        if (ending == Ending::Buy) {
            Run("tap OfferBuyButton");
            PayOnSheet();
            Run("wait 1");
            EXPECT_EQ(Gems(), gems + offer->Gems);
        } else {
            // Closing a last-chance pop-up first asks a question. No ends the offer, while Yes
            // brings the same offer back.
            Run("tap OfferCloseButton");
            Run("wait 1");
            ASSERT_TRUE(IsOpen("UIViewMessage"));
            if (ending == Ending::Decline) {
                Run("tap NoButton");
            } else {
                Run("tap YesButton");
                Run("wait 1");
                ASSERT_TRUE(IsOpen("UIViewSpecialOffer"));
                EXPECT_EQ(Offers().CurrentPurchase, offer);
                // The second close must end the offer without asking again, or the player could go
                // round in a circle. The check below that no message is open covers this.
                Run("tap OfferCloseButton");
            }
            Run("wait 1");
        }
        EXPECT_FALSE(IsOpen("UIViewSpecialOffer"));
        EXPECT_FALSE(IsOpen("UIViewMessage"));
        EXPECT_FALSE(offer->HasPreference());
        EXPECT_FALSE(offer->Expired);
        EXPECT_FALSE(slot.ExpireOfferShowing);
        // Back on the board, the next offer can run out away from the home screen, as this test
        // needs.
        Run("tap ToBoardButton");
        Run("wait 2");
    }
}

TEST_F(SpecialOffersTest, OnTheEventBoardAnExpiredOfferIsDeletedWithoutALastChance) {
    // TODO(events): play this in the event-board scene once it is built; the routing flag stands in.
    Start();
    SaveManager::SetEventBoard(true);
    const Offer offer = Made("event", 6, 1);
    Slot().Setup(offer);
    Run("wait 2");
    // The flag is set through a static call, so it is turned back before the checks and does not
    // reach later tests.
    SaveManager::SetEventBoard(false);
    EXPECT_FALSE(offer->HasPreference());
    EXPECT_FALSE(Slot().ExpireOfferShowing);
    EXPECT_FALSE(offer->Expired);
}

TEST_F(SpecialOffersTest, TheMilestoneOfferFollowsTheBandAndItsToggle) {
    struct Case {
        int band;
        int toggle;
        // Entry i here goes with entry i of offers. The lists are asked in order on the same save,
        // so a toggle flipped by one request decides the next.
        std::vector<int> lists;
        std::vector<int> offers;  // -1: none
        int toggleAfter;
    };
    // In the first case the toggle starts at 0: list 2 gives offer 7 and flips it to 1, list 4
    // gives 6 and flips it to 0, list 6 gives 7 and leaves 1. In band 3, list 1 gives offer 0
    // without a flip, and lists 3, 5 and 0 give nothing. Band 7 gets no offer on list 2, yet the
    // toggle still flips.
    const Case cases[] = {
        {2, 0, {2, 4, 6}, {7, 6, 7}, 1},          {5, 1, {2, 4}, {10, 9}, 1}, {1, 0, {2, 7}, {5, 6}, 0},
        {3, 0, {1, 3, 5, 0}, {0, -1, -1, -1}, 0}, {4, 1, {1}, {0}, 1},        {7, 0, {2}, {-1}, 1},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band);
        // This is the live save, so the changes below take effect at the next request without a
        // restart.
        PlayerData& save = PersistentData::Data();
        save.PurchaserData.Band = c.band;
        save.PurchaserData.Offer = c.toggle;
        for (std::size_t i = 0; i < c.lists.size(); ++i) {
            save.CurrentTaskListId = c.lists[i];
            const Offer expected = c.offers[i] < 0 ? nullptr : Offers().GetOffer(c.offers[i]);
            EXPECT_EQ(Offers().GetMilestoneOffer(), expected) << "list " << c.lists[i];
        }
        EXPECT_EQ(save.PurchaserData.Offer, c.toggleAfter);
    }
    // The test never saves here, so the match shows that the game wrote the toggle itself. The
    // last case moved it from 0 to 1.
    EXPECT_EQ(OnDisk().PurchaserData.Offer, PersistentData::Data().PurchaserData.Offer);
}

TEST_F(SpecialOffersTest, TheStarterPackIsFollowedOnceTheGiftsAreTaken) {
    struct Case {
        bool removeAds;
        int followUp;
    };
    for (const Case& c :
         {Case{false, IAPSpecialOffer::kFollowUpWithAds}, Case{true, IAPSpecialOffer::kFollowUpAdsRemoved}}) {
        SCOPED_TRACE(c.removeAds);
        StartAtHome();
        // This flag picks the follow-up when the gifts are done, so it is set before the purchase.
        PersistentData::Data().RemoveAds = c.removeAds;
        const Offer starter = Offers().GetOffer(IAPSpecialOffer::kStarterPack);
        Offers().GiveOffer(starter, IAPSpecialOffer::OpenType::pop_up, "AgeUpView", true);
        Run("wait 1");
        // The bundle's gifts, as a grant through the gift pop-up queues them.
        GiftController::Instance().EnqueueGifts("test", {GiftData(MergeType::Gems, 0, 5, "")});
        Offers().OnPurchaseClick();
        PayOnSheet();
        Run("wait 2");
        EXPECT_FALSE(IsOpen("UIViewSpecialOffer")) << "the gift pop-up is shown";
        EXPECT_FALSE(starter->HasPreference());
        Run("tap CollectButton");
        const Canvas* gifts = GiftController::Instance().giftPanelView->GetComponent<Canvas>();
        // Short steps, at most 100 x 0.05 = 5 seconds, catch the panel's closing to within 0.05
        // seconds. The delay checked next is measured from there.
        for (int i = 0; i < 100 && gifts->Enabled(); ++i) Run("wait 0.05");
        ASSERT_FALSE(gifts->Enabled());
        // The follow-up must still be absent 0.3 seconds after the gifts close and be open 0.3
        // seconds later.
        Run("wait 0.3");
        EXPECT_FALSE(IsOpen("UIViewSpecialOffer"));
        Run("wait 0.3");
        ASSERT_TRUE(IsOpen("UIViewSpecialOffer"));
        EXPECT_EQ(Offers().CurrentPurchase, Offers().GetOffer(c.followUp));
        EXPECT_EQ(Slot().Data, Offers().GetOffer(c.followUp));

        // Buying anything else brings nothing after it.
        Run("tap OfferBuyButton");
        PayOnSheet();
        Run("wait 2");
        EXPECT_FALSE(IsOpen("UIViewSpecialOffer"));
        // The game is stopped before its folder is deleted. With an empty folder and the default
        // clock the next case starts as a new player. Otherwise it would load this case's
        // purchases.
        driver_.reset();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        now_ = Driver::Options{}.now;
    }
}

TEST_F(SpecialOffersTest, ABuyGrantsTheBundleFreesTheSlotAndDropsTheListeners) {
    StartAtHome();
    const Offer milestone = Offers().GetOffer(5), value = Offers().GetOffer(IAPSpecialOffer::kValuePack);
    Offers().AddOffer(milestone);
    Offers().AddOffer(value);
    ASSERT_EQ(Slot().Data, milestone);
    int purchased = 0;
    // The callback writes to a local of this test, which is fine because the purchase finishes
    // before the test returns.
    Offers().OnSpecialOfferPurchased.Add(*Offers().MilestoneButton, [&](const Offer&) { ++purchased; });
    Run("tap MilestoneOfferButton");
    Run("wait 1");
    ASSERT_TRUE(IsOpen("UIViewSpecialOffer"));
    const int gems = Gems();
    Run("tap OfferBuyButton");
    PayOnSheet();
    Run("wait 1");
    EXPECT_EQ(purchased, 1);
    // A purchase clears the whole listener list, so code that wants to hear of the next purchase
    // must add itself again.
    EXPECT_FALSE(Offers().OnSpecialOfferPurchased.HasListeners());
    EXPECT_EQ(Gems(), gems + milestone->Gems);
    EXPECT_FALSE(milestone->HasPreference());
    EXPECT_FALSE(IsOpen("UIViewSpecialOffer"));
    EXPECT_EQ(Slot().Data, value) << "the waiting offer moves up";
}

TEST_F(SpecialOffersTest, TheValuePackComesOnceToAPlayerWhoNeverSpent) {
    struct Case {
        const char* name;
        double daysFromNow;
        bool spent;
        bool given;
    };
    for (const Case& c :
         {Case{"due", -1, false, true}, Case{"not yet", 1, false, false}, Case{"spent", -1, true, false}}) {
        SCOPED_TRACE(c.name);
        // EditSave leaves the game running on the edited save, so the checks below need no Start
        // of their own.
        EditSave([&](PlayerData& save) {
            // The game is stopped here: the time comes from the clock the last run ended on.
            const DateTime now = *DateTime::Parse(now_);
            save.PurchaserData.ValuePackTime = now.AddDays(c.daysFromNow).ToString();
            // Even 0.99 of recorded spending rules the pack out, although its time has come.
            if (c.spent) save.PurchaserData.PurchaserBandValue(0.99);
        });
        const Offer value = Offers().GetOffer(IAPSpecialOffer::kValuePack);
        EXPECT_EQ(value->HasPreference(), c.given);
        EXPECT_EQ(Slot().Data == value, c.given);
        // Giving the pack empties its stored time on disk, which prevents a second one. In the
        // other two cases the time stays in the save.
        EXPECT_EQ(OnDisk().PurchaserData.ValuePackTime.empty(), c.given);
        if (c.given) {
            // With the preference gone, the restart cannot simply re-arm the pack. If it appeared
            // again, it would have been given a second time.
            value->DeleteData();
            Start();
            EXPECT_FALSE(Offers().GetOffer(IAPSpecialOffer::kValuePack)->HasPreference()) << "only once";
        }
        driver_.reset();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        now_ = Driver::Options{}.now;
    }
}

TEST_F(SpecialOffersTest, ARestartRearmsEveryOfferFromItsPreference) {
    Start();
    const Offer milestone = Offers().GetOffer(5);
    Offers().AddOffer(milestone);
    // The text is copied so that it can be compared with the new run's. Equal text shows that a
    // restart neither extends nor shortens a running offer.
    const std::string end = milestone->Preference();
    // The three forms of a preference meet one restart: an end date for offer 5, seconds left for
    // offer 3 and "pending" for the value pack.
    Prefs().SetString(Offers().GetOffer(3)->SaveName, "600");
    Prefs().SetString(Offers().GetOffer(IAPSpecialOffer::kValuePack)->SaveName, "pending");
    Start();
    EXPECT_EQ(Slot().Data, Offers().GetOffer(5));
    EXPECT_EQ(Offers().GetOffer(5)->Preference(), end);
    // Offer 5 takes the milestone slot and the pending pack waits behind it, while offer 3 has the
    // flash button to itself.
    EXPECT_EQ(Slot().Stash, std::vector<Offer>{Offers().GetOffer(IAPSpecialOffer::kValuePack)});
    EXPECT_EQ(Offers().FlashButton->Data, Offers().GetOffer(3));
    EXPECT_NEAR(SecondsToEnd(Offers().GetOffer(3)), 600, 5);
    EXPECT_TRUE(Slot().GetObject().ActiveSelf());
}

TEST_F(SpecialOffersTest, TheShopCardShowsOnlyWhatItsBundleHolds) {
    Start();
    IAPSpecialOfferShop& card = *Offers().ShopPanel;
    const Offer withGems = Made("gems", 1, 600);
    withGems->OfferType = OfferType::Store;
    const Offer energyOnly = Made("energy", 1, 600);
    energyOnly->OfferType = OfferType::Store;
    energyOnly->Gems = 0;
    energyOnly->Energy = 50;
    card.Setup(withGems);
    EXPECT_TRUE(card.Holder->GetObject().ActiveSelf());
    EXPECT_TRUE(card.Card.gemInfo->GetObject().ActiveSelf());
    // The same card is filled a second time, so the gem part shown for the first bundle has to be
    // hidden again.
    card.Setup(energyOnly);
    EXPECT_FALSE(card.Card.gemInfo->GetObject().ActiveSelf());
    EXPECT_TRUE(card.Card.energyInfo->GetObject().ActiveSelf());
    // The reset hides the card and deletes the preference of the offer it holds, here the second
    // one.
    card.ResetPanel();
    EXPECT_FALSE(card.Holder->GetObject().ActiveSelf());
    EXPECT_FALSE(energyOnly->HasPreference());
}

TEST_F(SpecialOffersTest, TheLimitedDealFollowsTheSecondInterstitialOnce) {
    Start();
    const Offer deal = Offers().ShopPanel->DealsData.at(0);
    EXPECT_EQ(deal, Offers().GetOffer(11));
    PersistentData::CumulativeCount().IntersWatched = 2;
    UIViewShop::Open();
    // The first pair of parentheses fetches the callback and the second runs it, as if an
    // interstitial had just closed.
    AdMgr::OnInterDismissed()();
    UIViewShop::Close();
    Run("wait 0.5");
    EXPECT_FALSE(IsOpen("UIViewSpecialOffer")) << "not while the shop is open";

    // The refusal while the shop was open did not use up the deal, so the next dismissed ad still
    // brings it.
    AdMgr::OnInterDismissed()();
    Run("wait 1");
    ASSERT_TRUE(IsOpen("UIViewSpecialOffer"));
    EXPECT_EQ(Offers().CurrentPurchase, deal);
    // The pop-up and the shop card hold the same deal, so closing the pop-up leaves it for sale in
    // the shop.
    EXPECT_EQ(Offers().ShopPanel->Data, deal);
    Run("tap OfferCloseButton");
    Run("wait 1");
    AdMgr::OnInterDismissed()();
    Run("wait 1");
    EXPECT_FALSE(IsOpen("UIViewSpecialOffer")) << "never again";

    // Bought from the card, it leaves the shop.
    UIViewShop::Open();
    Run("wait 1");
    Run("tap SpecialOfferBuyButton");
    PayOnSheet();
    Run("wait 1");
    EXPECT_FALSE(deal->HasPreference());
    EXPECT_FALSE(Offers().ShopPanel->Holder->GetObject().ActiveSelf());
}

TEST_F(SpecialOffersTest, TheFlashSaleAndTheHomeButtonsShowTheColumn) {
    StartAtHome();
    EnergyManager::GiveFlashEnergyOffer();
    Run("wait 1");
    EXPECT_EQ(Offers().FlashButton->Data, Offers().GetOffer(3));
    ASSERT_TRUE(IsOpen("UIViewSpecialOffer"));
    EXPECT_EQ(Offers().CurrentPurchase, Offers().GetOffer(3));
    Run("tap OfferCloseButton");
    Run("wait 1");
    // Closing the pop-up without buying leaves the sale running, reachable from its button on the
    // home screen.
    EXPECT_TRUE(HasTarget("FlashOfferButton"));

    // The wall is held by reference so that both toggles are checked on the same object.
    const Object& wall = *UIViewSpecialOffer::Instance()->OfferWall;
    UIViewHome::Instance()->ToggleHomeButtons(false);
    EXPECT_FALSE(wall.ActiveSelf());
    UIViewHome::Instance()->ToggleHomeButtons(true);
    EXPECT_TRUE(wall.ActiveSelf());
}

}  // namespace
}  // namespace nest::testing
