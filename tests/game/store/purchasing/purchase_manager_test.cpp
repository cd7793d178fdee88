// The purchase layer on the store and attribution stand-ins, with records that note their grants:
// the gate, the verification answers, the queue before the attribution service, the listeners and
// the fail messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../online/online_test.h"
#include "economy/rewards/reward_controller.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/ui_view_message.h"
#include "foundation/dialogs/ui_view_message_layout.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/startup/game_init.h"
#include "services/analytics/local_attribution.h"
#include "services/services.h"
#include "services/store/local_store.h"
#include "store/purchasing/iap_database.h"
#include "store/purchasing/purchase_manager.h"

namespace nest {
namespace {

/// A product that notes its grant, and whether ads were already off by then.
struct NotedRecord : IAPData {
    // Points at the fixture's granted_ list, which records share so that the order of grants
    // across products can be read. GivePurchase dereferences it without a check, so a record must
    // come from Record(), which sets it.
    std::vector<std::string>* granted = nullptr;
    // Taken inside GivePurchase because the order matters: once a purchase has finished, RemoveAds
    // is true whether it was switched before or after the grant.
    bool adsOffAtGrant = false;
    void GivePurchase() override {
        adsOffAtGrant = PersistentData::Data().RemoveAds;
        granted->push_back(Id);
        PersistentData::Save(false, false);
    }
};

// SetUp builds the layer from the bottom up: services, text tables, catalogue, then the scene with
// the manager. Tests pay through the store's sheet and then advance time with For, since
// verification and grant come after the payment. Results are read from granted_, failures_, the
// save and the attribution events.
class PurchaseManagerTest : public testing::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        Strings::LoadTables(std::filesystem::path(NEST_SOURCE_DATA_DIR) / "text" / "files.json");
        // The prices are picked for the purchaser bands: 0.99 + 3.99 = 4.98 stays one cent under
        // 4.99, where band 2 begins.
        Catalogue().Data = {Record("cc.varnel.nestgrove.gems_a", 0.99),
                            Record("cc.varnel.nestgrove.gems_b", 3.99),
                            Record(PurchaseManager::kRemoveAds, 2.99)};
        // The catalogue is filled before this, so the products are there when the purchase layer
        // starts.
        LoadStoreScene();
        PurchaseManager& purchases = PurchaseManager::Instance();
        // Keeps the reasons in the order raised. Tests compare the whole list, so a second,
        // unexpected failure breaks them as surely as a missing one.
        purchases.OnPurchaseItemFailed.Add(life_,
                                           [this](PurchaseFailureReason r) { failures_.push_back(r); });
    }
    /// The catalogue, kept in the persistent scene as the game keeps it.
    IAPDatabase& Catalogue() {
        // Creates a new object at each call instead of looking one up, so call it once per run of
        // the app. Later reads go through IAPDatabase::Instance().
        return GetApp().GetScenes().Persistent().CreateObject("IAPDatabase").AddComponent<IAPDatabase>();
    }
    /// The purchase layer, the reward stack it waits for and the message box, on a store that has
    /// answered.
    void LoadStoreScene() {
        LoadScene(2, [](Scene& scene) {
            scene.CreateObject("RewardController").AddComponent<RewardController>();
            scene.CreateObject("PurchaseManager").AddComponent<PurchaseManager>();
            Object& ui = scene.CreateObject("UI");
            BuildUIViewMessage(ui);
            ui.AddComponent<UIController>();
        });
        // Gives the new components their first frames and the store time to answer. On a store
        // that cannot be reached the manager is still not initialised after these two frames.
        Frames(2);
    }
    // Builds a product without adding it to the catalogue. The callers that want it sold put it in
    // Data themselves; the unknown-product case relies on it staying out.
    std::shared_ptr<NotedRecord> Record(const std::string& id, double price) {
        auto record = std::make_shared<NotedRecord>();
        record->Id = id;
        record->Price = price;
        record->granted = &granted_;
        return record;
    }
    // Fetches the product as a NotedRecord, so that adsOffAtGrant can be read back from the very
    // object the purchase layer granted.
    std::shared_ptr<NotedRecord> Get(const std::string& id) {
        return IAPDatabase::Instance().Get<NotedRecord>(id);
    }
    // The cast is unchecked. It holds because these tests run on the local store, whose sheet and
    // pending list the tests need.
    LocalStore& Store() { return static_cast<LocalStore&>(GetServices().GetStore()); }
    ServiceSwitches& Switches() { return GetServices().GetSwitches(); }
    /// Buys `id` through the store's sheet, with a listener counting its successes.
    void Buy(const std::string& id, int* successes = nullptr) {
        // The success listener is added before BuyProduct, as the layer ties it to the purchase
        // being started. A frame then passes before the sheet is answered. Buy returns without
        // waiting for the verification, so callers advance time before they look for a grant.
        PurchaseManager& purchases = PurchaseManager::Instance();
        if (successes) purchases.OnPurchaseSuccess.Add(life_, [successes] { ++*successes; });
        purchases.BuyProduct(Get(id));
        Frames(1);
        Store().Sheet().Answer(true);
    }
    // SetUp leaves the attribution service off. Until a test calls this, paid purchases stay
    // queued without being verified or granted.
    void Ready() { GameInit::InitializeAdjust(); }
    bool MessageOpen() { return UIViewMessage::IsOpen(); }

    Lifetime life_;
    // Product ids in the order they were granted, written by the records through their pointer.
    std::vector<std::string> granted_;
    std::vector<PurchaseFailureReason> failures_;
};

// Pays for two products while the attribution service is off, checks that both are held back, then
// starts the service and reads the order in which they come through.
TEST_F(PurchaseManagerTest, PurchasesBeforeTheAttributionServiceWaitAndAreGrantedOldestFirst) {
    // Without this guard the test could pass on a service that was already running and never
    // exercise the queue.
    ASSERT_FALSE(GameInit::AdjustInitialized());
    Buy("cc.varnel.nestgrove.gems_a");
    For(0.5);
    // This second purchase is accepted although the first is still waiting. A purchase queued for
    // the service does not block another; one that is being verified does, as the next test shows.
    Buy("cc.varnel.nestgrove.gems_b");
    For(0.5);
    EXPECT_TRUE(granted_.empty());
    EXPECT_EQ(Store().Pending().size(), 2u);  // nothing is confirmed before its grant
    Ready();
    For(1);
    EXPECT_EQ(granted_,
              (std::vector<std::string>{"cc.varnel.nestgrove.gems_a", "cc.varnel.nestgrove.gems_b"}));
    EXPECT_TRUE(Store().Pending().empty());
    const PurchaserData& purchaser = PersistentData::Data().PurchaserData;
    // 0.99 + 3.99 = 4.98, compared with a tolerance because the total is a sum of doubles. It is
    // below 4.99, hence still band 1.
    EXPECT_NEAR(purchaser.PurchaserBandValue(), 4.98, 1e-9);
    EXPECT_EQ(purchaser.Band, 1);
    // One entry for each granted purchase, kept in the save.
    EXPECT_EQ(PersistentData::Data().GrantedTransactions.size(), 2u);
    // The alternating order shows that the queue is worked through one at a time: the second
    // verification starts after the first purchase has been reported.
    EXPECT_EQ(EventNames("attribution"), (std::vector<std::string>{"purchase_verification", "iap_purchase",
                                                                   "purchase_verification", "iap_purchase"}));
}

TEST_F(PurchaseManagerTest, ASecondBuyerWhileOneIsVerifiedIsRefusedSilentlyAndItsListenerNeverRuns) {
    Ready();
    // The late answer holds the first purchase in verification long enough for a second buyer to
    // arrive.
    Switches().SetMode(ServiceName::Verify, "late");
    int first = 0;
    int second = 0;
    Buy("cc.varnel.nestgrove.gems_a", &first);
    For(0.5);
    PurchaseManager& purchases = PurchaseManager::Instance();
    // The listener is added by hand because Buy would go on to answer a sheet, and a refused
    // purchase does not get that far.
    purchases.OnPurchaseSuccess.Add(life_, [&second] { ++second; });
    purchases.BuyProduct(Get("cc.varnel.nestgrove.gems_b"));
    // Checked with no frame in between: the refusal is raised inside BuyProduct. It is silent in
    // that no message opens, though the failure event still fires.
    EXPECT_EQ(failures_, std::vector<PurchaseFailureReason>{PurchaseFailureReason::ExistingPurchasePending});
    EXPECT_FALSE(MessageOpen());
    // One second past the delay, so that the first purchase has its answer and its grant.
    For(LocalAttribution::kLateVerificationSeconds + 1);
    EXPECT_EQ(granted_, std::vector<std::string>{"cc.varnel.nestgrove.gems_a"});
    // The refusal must drop the second buyer's listener and leave the first one's alone. Clearing
    // all listeners would give 0 here, and keeping the second would make `second` 1.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(purchases.OnPurchaseSuccess.HasListeners());
}

// Runs the same purchase under five verification answers. A lone "fail" withholds the grant; an
// unknown, unverified or stateless answer still grants and differs in the event it reports.
TEST_F(PurchaseManagerTest, EachVerificationAnswerGrantsOrFailsAsItSays) {
    Ready();
    struct Case {
        const char* mode;
        bool grants;
        const char* event;
    };
    // "nostate" shares its event with "notverified", so the event name alone does not tell those
    // two apart.
    for (const Case& c :
         {Case{"ok", true, "iap_purchase"}, Case{"unknown", true, "purchase_unknown"},
          Case{"notverified", true, "purchase_notverified"}, Case{"nostate", true, "purchase_notverified"},
          Case{"fail", false, "purchase_failed"}}) {
        SCOPED_TRACE(c.mode);
        // The lists are emptied at each turn, but the app and its save carry over from one case to
        // the next.
        granted_.clear();
        failures_.clear();
        Switches().SetMode(ServiceName::Verify, c.mode);
        // The total grows across the cases, reaching 4 × 0.99 = 3.96 before "fail", so each case
        // is measured against the value it began with.
        const double before = PersistentData::Data().PurchaserData.PurchaserBandValue();
        int successes = 0;
        // The listener writes to a counter that lives for one turn, while life_ lasts for the
        // whole test. This works because the layer drops success listeners when a purchase ends.
        Buy("cc.varnel.nestgrove.gems_a", &successes);
        For(0.5);
        EXPECT_EQ(granted_.size(), c.grants ? 1u : 0u);
        EXPECT_EQ(successes, c.grants ? 1 : 0);
        EXPECT_NEAR(PersistentData::Data().PurchaserData.PurchaserBandValue(), before + (c.grants ? 0.99 : 0),
                    1e-9);
        // A failed verification is reported to the player as a declined payment, the same reason
        // the store gives when it declines.
        EXPECT_EQ(failures_,
                  c.grants ? std::vector<PurchaseFailureReason>{}
                           : std::vector<PurchaseFailureReason>{PurchaseFailureReason::PaymentDeclined});
        EXPECT_EQ(EventNames("attribution").back(), c.event);
        EXPECT_TRUE(Store().Pending().empty());  // confirmed after the grant or the failure
        EXPECT_FALSE(PurchaseManager::Instance().IsBusy());
        // Dismisses the message of a failed purchase so that it does not stay open beyond its own
        // case.
        if (MessageOpen()) UIViewMessage::Instance()->HandleOnClick(true);
        For(0.5);
    }
}

// Relies on the note taken inside GivePurchase: if ads are already off at that moment, the flag
// was set by the verification step and not by the grant.
TEST_F(PurchaseManagerTest, RemoveAdsSwitchesAdsOffAtVerificationBeforeTheGrant) {
    Ready();
    Buy(PurchaseManager::kRemoveAds);
    For(0.5);
    // Fatal on purpose: adsOffAtGrant also reads false when no grant took place, so the next check
    // means something once there has been one.
    ASSERT_EQ(granted_, std::vector<std::string>{PurchaseManager::kRemoveAds});
    EXPECT_TRUE(Get(PurchaseManager::kRemoveAds)->adsOffAtGrant);
}

// Takes one manager through a cancel, an unknown product and a decline. Each step empties
// failures_ and closes the message first, so that what it finds belongs to it.
TEST_F(PurchaseManagerTest, RefusalsAndStoreFailuresRaiseTheirReasonAndTheirMessage) {
    Ready();
    PurchaseManager& purchases = PurchaseManager::Instance();
    // The record holds the bare number 3.99; the currency sign comes with the localised form.
    EXPECT_EQ(purchases.GetLocalizedPrice(*Get("cc.varnel.nestgrove.gems_b")), "$3.99");

    // Cancelled on the sheet.
    int successes = 0;
    // Added by hand since Buy answers the sheet with yes, and this purchase has to be cancelled.
    purchases.OnPurchaseSuccess.Add(life_, [&successes] { ++successes; });
    purchases.BuyProduct(Get("cc.varnel.nestgrove.gems_a"));
    Frames(1);
    Store().Sheet().Answer(false);
    For(0.5);
    EXPECT_EQ(failures_, std::vector<PurchaseFailureReason>{PurchaseFailureReason::UserCancelled});
    ASSERT_TRUE(MessageOpen());
    // The message is a fixed heading, an empty line and the reason spelled out as words.
    EXPECT_EQ(UIViewMessage::Instance()->MessageText->text, "Purchase failed\n\nUser Cancelled");
    // Closed here so that the next MessageOpen check can be met just by a new message.
    UIViewMessage::Instance()->HandleOnClick(true);
    // A cancelled purchase must let go of its listener, or the next successful purchase would call
    // it.
    EXPECT_FALSE(purchases.OnPurchaseSuccess.HasListeners());
    EXPECT_TRUE(granted_.empty());

    // A product the store does not sell.
    failures_.clear();
    // The record is handed straight to BuyProduct and is in no catalogue, so the refusal does not
    // depend on a lookup by id.
    purchases.BuyProduct(Record("cc.varnel.nestgrove.unknown", 1));
    For(0.5);
    EXPECT_EQ(failures_, std::vector<PurchaseFailureReason>{PurchaseFailureReason::ProductUnavailable});
    ASSERT_TRUE(MessageOpen());
    EXPECT_EQ(UIViewMessage::Instance()->MessageText->text, "Purchase failed\n\nProduct Unavailable");
    UIViewMessage::Instance()->HandleOnClick(true);

    // The payment is declined.
    failures_.clear();
    Switches().SetMode(ServiceName::Store, "decline");
    // Buy still answers the sheet with yes: the decline comes after the player has agreed to pay.
    Buy("cc.varnel.nestgrove.gems_a");
    For(0.5);
    EXPECT_EQ(failures_, std::vector<PurchaseFailureReason>{PurchaseFailureReason::PaymentDeclined});
    EXPECT_TRUE(granted_.empty());
    // Exact equality is fine here, as no purchase in this test has added to the total.
    EXPECT_EQ(PersistentData::Data().PurchaserData.PurchaserBandValue(), 0);

    // Starts as true so that false proves the callback ran, and ran before RestorePurchases
    // returned, since no frame passes.
    bool restored = true;
    purchases.RestorePurchases([&restored](bool result) { restored = result; });
    EXPECT_FALSE(restored);
}

// Starts the app again with the store unreachable from the beginning, because SetUp has already
// started the layer on a store that answered.
TEST_F(PurchaseManagerTest, AStoreThatCannotBeReachedRefusesEveryPurchaseWithReasonZero) {
    // A second run of the layer on a store switched off before it starts.
    Switches().SetFailing(ServiceName::Store, true);
    Restart();
    StartServices();
    // Set again on the services of the new run, before LoadStoreScene, so that the manager meets
    // the failing store at its start.
    GetServices().GetSwitches().SetFailing(ServiceName::Store, true);
    PersistentData::Load();
    // The persistent scene belongs to the app that was replaced, so the catalogue has to be built
    // anew.
    Catalogue().Data = {Record("cc.varnel.nestgrove.gems_a", 0.99)};
    LoadStoreScene();
    PurchaseManager& purchases = PurchaseManager::Instance();
    // A list of its own, since the listener from SetUp was added to the previous run's manager.
    std::vector<PurchaseFailureReason> failures;
    purchases.OnPurchaseItemFailed.Add(life_,
                                       [&failures](PurchaseFailureReason r) { failures.push_back(r); });
    int successes = 0;
    purchases.OnPurchaseSuccess.Add(life_, [&successes] { ++successes; });
    EXPECT_FALSE(purchases.IsInitialized());
    // With no price from the store the record's own 0.99 is shown, formatted with a dollar sign.
    EXPECT_EQ(purchases.GetLocalizedPrice(*Get("cc.varnel.nestgrove.gems_a")), "$0.99");
    purchases.BuyProduct(Get("cc.varnel.nestgrove.gems_a"));
    // The reason is raised at once inside BuyProduct; the message is looked for a frame later.
    EXPECT_EQ(failures, std::vector<PurchaseFailureReason>{PurchaseFailureReason::PurchasingUnavailable});
    EXPECT_FALSE(purchases.OnPurchaseSuccess.HasListeners());
    Frames(1);
    ASSERT_TRUE(UIViewMessage::IsOpen());
    // An unavailable store has its own text and does not use the "Purchase failed" heading of the
    // other refusals.
    EXPECT_EQ(UIViewMessage::Instance()->MessageText->text,
              "Purchasing is still initializing.\n\nPlease try again in a few moments or check your internet "
              "connection.");
}

// Feeds lists of prices into fresh data one by one and checks the band of the total.
TEST(PurchaserDataTest, TheBandRisesAtEachBoundAndNeverBelowTheFirst) {
    struct Case {
        std::vector<double> prices;
        int band;
    };
    // Bounds count as reached: 4.98 gives band 1 and 4.99 gives 2, 49.98 gives 4 and 49.99 gives
    // 5. The pair 2.50 and 2.49 meets the first bound by adding up, and 99.99 + 0.99 shows that
    // band 5 also holds far above its bound.
    for (const Case& c : {Case{{0.99}, 1}, Case{{0.99, 3.99}, 1}, Case{{0.99, 3.99, 0.99}, 2},
                          Case{{4.99}, 2}, Case{{2.50, 2.49}, 2}, Case{{9.99}, 3}, Case{{19.99}, 4},
                          Case{{49.98}, 4}, Case{{49.99}, 5}, Case{{99.99, 0.99}, 5}}) {
        PurchaserData data;
        // The setter takes the new total and not the amount to add, hence the read before it. The
        // band is worked out inside that call.
        for (double price : c.prices) data.PurchaserBandValue(data.PurchaserBandValue() + price);
        EXPECT_EQ(data.Band, c.band) << c.prices.size() << " prices, total " << data.PurchaserBandValue();
    }
    // Below the first bound a band set otherwise stays.
    PurchaserData raised;
    raised.Band = 3;
    // A total of 1 is under 4.99, where the setter leaves the band as it finds it. The band 1 of
    // the 0.99 case above is therefore the starting value, not one the setter wrote.
    raised.PurchaserBandValue(1);
    EXPECT_EQ(raised.Band, 3);
}

}  // namespace
}  // namespace nest
