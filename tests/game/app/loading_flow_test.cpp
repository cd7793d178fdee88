// From an empty folder to the main scene, through a server that fails and update prompts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/core/app.h"
#include "engine/core/scene.h"
#include "engine/data/json.h"
#include "engine/data/preferences.h"
#include "engine/ui/image.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/scenes/build_indices.h"
#include "foundation/startup/loading_controller.h"
#include "online/loading_screens/update_view.h"
#include "services/server/local_game_server.h"
#include "services/server/server_backend.h"
#include "services/services.h"
#include "tools/drive/driver.h"

namespace nest {
namespace {

// Drives the whole app with text commands and checks how it gets from its first scene to the main
// one, or is held on the way. Each test owns a temporary data folder, and Start puts a new driver
// over that same folder, so a further Start acts as a restart that finds what the last run saved.
// Faults and version announcements are set on the running driver's services before the loading
// scene has to react to them; the tests then poll the scene number and the names of the targets on
// screen.
class LoadingFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer
        // to a literal.
        char pattern[] = "/tmp/nest-loading-XXXXXX";
        dir_ = mkdtemp(pattern);
        Start();
    }
    void TearDown() override {
        // The driver has to be gone before the folder it works in is deleted.
        driver_.reset();
        std::filesystem::remove_all(dir_);
    }
    void Start() {
        // Assigning the new driver alone would construct it while the old one still lived, with
        // two apps over one folder; the reset keeps them apart.
        driver_.reset();
        driver_ = std::make_unique<Driver>(Driver::Options{.dataDir = dir_, .tutorials = false});
    }

    JsonValue Run(const std::string& line) {
        JsonValue reply = driver_->Execute(line);
        // A failed command is reported with its whole reply but does not stop the test. The reply
        // must hold "ok", since the result of Find is dereferenced unchecked.
        EXPECT_TRUE(*reply.Find("ok")->GetBool()) << line << ": " << reply.Dump();
        return reply;
    }
    int Scene() { return static_cast<int>(*Run("look").Find("scene")->GetInt64()); }
    bool HasTarget(const std::string& name) {
        // Copied by value, because Find points into a reply that dies at the end of this
        // statement.
        const JsonValue targets = *Run("look").Find("targets");
        for (const JsonValue& target : targets.Items())
            if (*target.Find("name")->GetString() == name) return true;
        return false;
    }
    /// Plays until the scene is `index`, for at most `seconds`.
    bool ReachScene(int index, double seconds = 20) {
        // Looks before each wait and once more after the last: a limit of 6 gives twelve waits of
        // 0.5 and a thirteenth look.
        for (double t = 0; t < seconds; t += 0.5) {
            if (Scene() == index) return true;
            Run("wait 0.5");
        }
        return Scene() == index;
    }
    std::vector<std::string> Errors() {
        std::vector<std::string> out;
        const JsonValue errors = *Run("look").Find("errors");
        for (const JsonValue& error : errors.Items()) out.push_back(*error.GetString());
        return out;
    }
    /// The operators announce `version` on the server, forced or not.
    void AnnounceVersion(const std::string& version, bool forced) {
        // Starts from the configuration in the source data, so the announcement changes two values
        // and leaves the others as they are.
        std::ifstream in(std::filesystem::path(NEST_SOURCE_DATA_DIR) / "server" / "global.json");
        std::stringstream text;
        text << in.rdbuf();
        JsonValue config = *JsonValue::Parse(text.str());
        config.Set("version", version);
        config.Set("forceVersion", forced);
        // The cast is to a reference, so any server other than the local one throws here instead
        // of being skipped.
        auto& server = dynamic_cast<LocalGameServer&>(GetServices().GetServer());
        server.Backend().PutSystemObject("global", "globalKey", config.Dump());
    }

    std::filesystem::path dir_;
    std::unique_ptr<Driver> driver_;
};

TEST_F(LoadingFlowTest, AnEmptyFolderReachesTheMainScene) {
    EXPECT_EQ(Scene(), kLogoScene);
    ASSERT_TRUE(ReachScene(kLoadingScene, 6));
    ASSERT_TRUE(ReachScene(kMainScene));
    EXPECT_TRUE(HasTarget("ToBoardButton"));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(LoadingFlowTest, AServerThatIsDownShowsTheErrorScreenUntilItIsBack) {
    Run("service server fail");
    ASSERT_TRUE(ReachScene(kLoadingScene, 6));
    Run("wait 3");
    ASSERT_TRUE(HasTarget("OkayButton"));

    Run("tap OkayButton");  // still down: the retry fails and the screen comes back
    Run("wait 2");
    EXPECT_EQ(Scene(), kLoadingScene);
    EXPECT_TRUE(HasTarget("OkayButton"));

    Run("service server ok");
    // No wait follows this tap: the error screen has to go with the tap itself, before loading has
    // finished.
    Run("tap OkayButton");
    EXPECT_FALSE(HasTarget("OkayButton"));
    EXPECT_TRUE(ReachScene(kMainScene));
}

TEST_F(LoadingFlowTest, AFailingConfigurationOrCloudStillLoads) {
    for (const char* service : {"config", "cloud"}) {
        // Replaces the driver from SetUp or from the round before. The folder stays, so the cloud
        // round runs on what the config round left.
        Start();
        Run(std::string("service ") + service + " fail");
        EXPECT_TRUE(ReachScene(kMainScene)) << service;
        Run(std::string("service ") + service + " ok");
    }
}

TEST_F(LoadingFlowTest, ANewerVersionAsksToUpdateAndPaysForItOnceAfterwards) {
    AnnounceVersion("99.0.0", false);
    ASSERT_TRUE(ReachScene(kLoadingScene, 6));
    Run("wait 4");
    ASSERT_TRUE(HasTarget("UpdateButton"));
    EXPECT_TRUE(HasTarget("CloseButton"));
    Run("wait 3");
    EXPECT_EQ(Scene(), kLoadingScene);  // held while the prompt is open

    Run("tap UpdateButton");
    EXPECT_TRUE(GetServices().GetSettings().links.storePage.size() > 0);
    // The tap leaves only a key in the preferences. The gems are paid at a later start, so the key
    // has to outlive this driver.
    EXPECT_TRUE(driver_->GetApp().GetPreferences().HasKey(UpdateView::kGiveUpdateGemsKey));
    ASSERT_TRUE(ReachScene(kMainScene));
    // Read once the main scene is up, as the base for both restarts below.
    const int gems = PersistentData::Data().Gems;

    // The next start announces nothing newer: 5 gems, once.
    Start();
    ASSERT_TRUE(ReachScene(kMainScene));
    EXPECT_EQ(PersistentData::Data().Gems, gems + 5);
    EXPECT_FALSE(driver_->GetApp().GetPreferences().HasKey(UpdateView::kGiveUpdateGemsKey));
    Start();
    ASSERT_TRUE(ReachScene(kMainScene));
    // The key went with the payment, so the third start still shows gems + 5 and not gems + 10.
    EXPECT_EQ(PersistentData::Data().Gems, gems + 5);
}

TEST_F(LoadingFlowTest, ClosingTheUpdatePromptLetsTheGameLoad) {
    // Two parts are enough for the comparison: "0.2" brings up the prompt just as "99.0.0" does.
    AnnounceVersion("0.2", false);
    ASSERT_TRUE(ReachScene(kLoadingScene, 6));
    Run("wait 4");
    Run("tap CloseButton");
    EXPECT_TRUE(ReachScene(kMainScene));
    EXPECT_FALSE(driver_->GetApp().GetPreferences().HasKey(UpdateView::kGiveUpdateGemsKey));
}

TEST_F(LoadingFlowTest, AForcedUpdateNeverLetsTheGameGoOn) {
    AnnounceVersion("1.0", true);
    ASSERT_TRUE(ReachScene(kLoadingScene, 6));
    Run("wait 4");
    ASSERT_TRUE(HasTarget("UpdateButton"));
    EXPECT_FALSE(HasTarget("CloseButton"));
    Run("tap UpdateButton");
    Run("wait 5");
    EXPECT_EQ(Scene(), kLoadingScene);
    EXPECT_TRUE(HasTarget("UpdateButton"));
    auto* loading = driver_->GetApp().GetScenes().Current()->FindObjectOfType<LoadingController>();
    ASSERT_NE(loading, nullptr);
    // The bar is full, so it is the prompt and not unfinished loading that holds the scene.
    EXPECT_FLOAT_EQ(loading->loadingBar->fillAmount, 1.0f);
}

}  // namespace
}  // namespace nest
