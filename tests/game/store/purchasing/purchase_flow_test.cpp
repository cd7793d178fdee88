// A purchase played through the driver on the real game, with the game ended and started again on
// the same folder at each moment of a purchase: the goods arrive exactly once.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "board_game_test.h"
#include "engine/data/data_folder.h"
#include "services/services.h"
#include "services/store/local_store.h"
#include "store/purchasing/iap_database.h"
#include "store/purchasing/purchase_manager.h"

namespace nest {
namespace {

constexpr const char* kPack = "cc.varnel.nestgrove.flow_gems";
constexpr int kPackGems = 25;

class PurchaseFlowTest : public testing::BoardGameTest {
public:
    // The moments of a purchase are played by plain functions.
    using testing::BoardGameTest::driver_;
    using testing::BoardGameTest::Run;

    /// Starts the game (again) with a gem pack in its catalogue, on the board; `mode` switches the
    /// verification before the first frame of the main scene.
    void Launch(const std::string& verify = "ok") {
        if (driver_) now_ = *driver_->Execute("look").Find("now")->GetString();
        driver_.reset();
        driver_ = std::make_unique<Driver>(Driver::Options{.dataDir = dir_, .now = now_, .tutorials = false});
        // The catalogue waits in the persistent scene, so the main scene's purchase layer finds it.
        App& app = driver_->GetApp();
        auto& catalogue =
            app.GetScenes().Persistent().CreateObject("IAPDatabase").AddComponent<IAPDatabase>();
        auto pack = std::make_shared<IAPData>();
        pack->Id = kPack;
        pack->Price = 4.99;
        pack->Gems = kPackGems;
        catalogue.Data.push_back(pack);
        Run("service verify " + verify);
        for (int i = 0; i < 40 && !Board::Registered(); ++i) Run("wait 0.5");
        ASSERT_NE(Board::Registered(), nullptr);
        Run("tap ToBoardButton");
        Run("wait 2");
    }
    /// Ends the game as a killed app does: nothing more runs.
    void Kill() {
        now_ = *driver_->Execute("look").Find("now")->GetString();
        driver_.reset();
    }
    int Gems() { return static_cast<int>(*Run("look").Find("gems")->GetInt64()); }
    void OpenSheet() {
        PurchaseManager::Instance().BuyProduct(IAPDatabase::Instance().GetIAPDataWithId(kPack));
        Run("wait 0.3");
        ASSERT_TRUE(HasTarget("StoreBuyButton"));
    }
    std::optional<std::string> PendingFile() {
        return driver_->GetApp().GetDataFolder().Read(LocalStore::kFileName);
    }
    std::size_t Pending() { return static_cast<LocalStore&>(GetServices().GetStore()).Pending().size(); }
    /// After the game settles: the gems, the save on disk and the store agree on one grant.
    void ExpectGrantedOnce(int gemsBefore) {
        Run("wait 2");
        EXPECT_EQ(Gems(), gemsBefore + kPackGems);
        EXPECT_EQ(Pending(), 0u);
        const PlayerData save = OnDisk();
        EXPECT_EQ(save.Gems, gemsBefore + kPackGems);
        EXPECT_EQ(save.GrantedTransactions.size(), 1u);
        EXPECT_NEAR(save.PurchaserData.PurchaserBandValue(), 4.99, 1e-9);
        EXPECT_EQ(save.PurchaserData.Band, 2);
        const JsonValue look = Run("look");
        EXPECT_TRUE(look.Find("errors")->Items().empty()) << look.Find("errors")->Dump();
    }
};

TEST_F(PurchaseFlowTest, BuyOnTheSheetGrantsOnceAndTheListenerRunsOnceThenIsGone) {
    Launch();
    const int before = Gems();
    int successes = 0;
    Lifetime life;
    PurchaseManager& purchases = PurchaseManager::Instance();
    purchases.OnPurchaseSuccess.Add(life, [&successes] { ++successes; });
    OpenSheet();
    Run("tap StoreBuyButton");
    Run("wait 0.5");
    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(purchases.OnPurchaseSuccess.HasListeners());
    ExpectGrantedOnce(before);
    EXPECT_EQ(successes, 1);

    // The log names the product, never its receipt.
    std::ifstream in(dir_ / "logs" / "game.log");
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find(kPack), std::string::npos);
    EXPECT_EQ(log.find("purchaseToken"), std::string::npos);
    EXPECT_EQ(log.find("signature"), std::string::npos);

    // Cancel changes nothing.
    OpenSheet();
    Run("tap StoreCancelButton");
    Run("wait 1");
    EXPECT_EQ(Gems(), before + kPackGems);
    EXPECT_EQ(OnDisk().GrantedTransactions.size(), 1u);

    // After the confirmation a restart brings nothing again.
    Kill();
    Launch();
    ExpectGrantedOnce(before);
}

TEST_F(PurchaseFlowTest, AGameEndedAtAnyMomentOfAPurchaseGrantsItExactlyOnce) {
    struct Moment {
        const char* name;
        const char* verify;
        /// Plays from the open sheet to the moment of the kill.
        void (*play)(PurchaseFlowTest&);
        bool granted;
    };
    const Moment moments[] = {
        {"sheet open", "ok", [](PurchaseFlowTest&) {}, false},
        {"after Buy, before verification", "ok", [](PurchaseFlowTest& t) { t.Run("tap StoreBuyButton"); },
         true},
        {"during a late verification", "late",
         [](PurchaseFlowTest& t) {
             t.Run("tap StoreBuyButton");
             t.Run("wait 1");
         },
         true},
        {"with no answer from the verification", "never",
         [](PurchaseFlowTest& t) {
             t.Run("tap StoreBuyButton");
             t.Run("wait 3");
         },
         true},
        {"after the grant's save, before the confirmation", "ok",
         [](PurchaseFlowTest& t) {
             t.Run("tap StoreBuyButton");
             const auto unconfirmed = t.PendingFile();
             t.Run("wait 1");
             // The store never heard the confirmation: it still holds the purchase.
             ASSERT_TRUE(unconfirmed);
             t.driver_->GetApp().GetDataFolder().WriteAtomic(LocalStore::kFileName, *unconfirmed);
         },
         true},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        driver_.reset();
        now_ = Driver::Options{}.now;
        Launch(moment.verify);
        const int before = Gems();
        OpenSheet();
        moment.play(*this);
        Kill();
        Launch();
        if (moment.granted) {
            ExpectGrantedOnce(before);
        } else {
            Run("wait 2");
            EXPECT_EQ(Gems(), before);
            EXPECT_EQ(Pending(), 0u);
            EXPECT_TRUE(OnDisk().GrantedTransactions.empty());
        }
        // And a further restart changes nothing.
        Kill();
        Launch();
        Run("wait 2");
        EXPECT_EQ(Gems(), before + (moment.granted ? kPackGems : 0));
    }
}

TEST_F(PurchaseFlowTest, AStoreThatCannotBeReachedShowsItsMessage) {
    driver_ = std::make_unique<Driver>(Driver::Options{.dataDir = dir_, .now = now_, .tutorials = false});
    Run("service store fail");
    for (int i = 0; i < 40 && !Board::Registered(); ++i) Run("wait 0.5");
    Run("tap ToBoardButton");
    Run("wait 2");
    auto pack = std::make_shared<IAPData>();
    pack->Id = kPack;
    pack->Price = 4.99;
    PurchaseManager::Instance().BuyProduct(pack);
    Run("wait 1");
    const JsonValue look = Run("look");
    EXPECT_NE(look.Dump().find("Purchasing is still initializing."), std::string::npos) << look.Dump();
    EXPECT_FALSE(HasTarget("StoreBuyButton"));
}

}  // namespace
}  // namespace nest
