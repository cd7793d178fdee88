// The logo scene's hand-over, the start-up object and the update reward.
#include <gtest/gtest.h>

#include "app_test.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/data/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/startup/game_init.h"
#include "foundation/startup/loading_controller.h"
#include "foundation/startup/logo_manager.h"
#include "online/config/server_variables.h"
#include "online/loading_screens/connecting_text.h"
#include "online/loading_screens/update_view.h"

namespace nest {
namespace {

class StartupTest : public testing::AppTest {
protected:
    int CurrentScene() { return GetApp().GetScenes().Current()->BuildIndex(); }
};

TEST_F(StartupTest, TheSecondLogoFadesByItsCurveAndThenTheNextSceneLoads) {
    // The logo is scene 0 and hands over to scene 1, which has to be registered before the fade
    // ends.
    GetApp().GetScenes().Register({1, "Next", {}, [](Scene&) {}});
    LogoManager* manager = nullptr;
    Image* logo = nullptr;
    // The builder passes its objects out through these pointers. They belong to scene 0, so they
    // are not read once scene 1 has loaded.
    LoadScene(0, [&](Scene& scene) {
        Object& object = scene.CreateObject("Logo");
        logo = &object.AddComponent<Image>();
        manager = &object.AddComponent<LogoManager>();
        manager->secondLogoImage = *logo;
    });
    EXPECT_FLOAT_EQ(manager->EvaluateAlpha(0.15f), 0.5f);
    // Outside its range the curve holds its end values, both 0, so the logo is invisible before
    // the start and after the end.
    EXPECT_FLOAT_EQ(manager->EvaluateAlpha(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(manager->EvaluateAlpha(2.0f), 0.0f);

    manager->StartSecondLogo();
    Frames(45);  // 0.75 s: half way, fully shown
    EXPECT_FLOAT_EQ(logo->color.a, 1.0f);
    EXPECT_EQ(CurrentScene(), 0);
    // 45 + 47 = 92 frames, about 1.53 s, just past the 1.5 s that the whole fade takes.
    Frames(47);
    EXPECT_EQ(CurrentScene(), 1);
}

TEST_F(StartupTest, WithoutASecondLogoTheNextSceneLoadsAtOnce) {
    GetApp().GetScenes().Register({1, "Next", {}, [](Scene&) {}});
    LoadScene(0, [](Scene& scene) {
        scene.CreateObject("Logo").AddComponent<LogoManager>().useSecondLogo = false;
    });
    GetApp().GetScenes().Current()->FindObjectOfType<LogoManager>()->StartSecondLogo();
    // One frame is enough here, as there is no fade to wait for.
    Frames(1);
    EXPECT_EQ(CurrentScene(), 1);
}

TEST_F(StartupTest, ASecondStartUpObjectDestroysItselfWithoutReloadingTheSave) {
    // Kept as a function because scene 0 is loaded twice, and each load creates another start-up
    // object.
    auto build = [](Scene& scene) { scene.CreateObject("GameInit").AddComponent<GameInit>(); };
    LoadScene(0, build);
    GameInit* first = GameInit::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(PersistentData::IsLoaded());
    // The first object has moved to the persistent scene. That lets it outlive the next load and
    // still be there when the second one appears.
    EXPECT_EQ(&first->GetObject().GetScene(), &GetApp().GetScenes().Persistent());

    PersistentData::Data().Gems = 777;  // in memory only: a reload would lose it
    GetApp().GetScenes().Load(0);
    Frames(1);
    EXPECT_EQ(GameInit::Instance(), first);
    // A count of one shows that the second object is really gone, and not merely passed over by
    // Instance.
    EXPECT_EQ(GetApp().GetScenes().Persistent().FindObjectsOfType<GameInit>().size(), 1u);
    EXPECT_EQ(PersistentData::Data().Gems, 777);
}

TEST_F(StartupTest, TheUpdateRewardIsPaidOnceWhenNoNewerVersionIsAnnounced) {
    LoadScene(1, [](Scene& scene) { scene.CreateObject("Loading"); });
    PersistentData::Load();
    LoadingController& loading =
        GetApp().GetScenes().Current()->Roots()[0]->AddComponent<LoadingController>();
    // A count above zero marks the configuration as loaded; the end of the test sets it back to 0
    // to show the version being ignored.
    ServerVariables::ResultsProcessed() = 1;
    ServerVariables::Vars() = ServerVariables::Defaults();
    Preferences& preferences = GetApp().GetPreferences();
    const int gems = PersistentData::Data().Gems;

    ServerVariables::Vars().version = "999.0";
    // The stored number is 0 and the reward is still paid later, so it is the key's presence that
    // marks a pending reward, not its value.
    preferences.SetInt(UpdateView::kGiveUpdateGemsKey, 0);
    EXPECT_TRUE(loading.UpdateAvailable());
    EXPECT_EQ(PersistentData::Data().Gems, gems);  // still pending while an update is announced
    EXPECT_TRUE(preferences.HasKey(UpdateView::kGiveUpdateGemsKey));

    ServerVariables::Vars() = ServerVariables::Defaults();
    // This query also has an effect: when no update is announced it pays a pending reward and
    // removes the key. The second call then finds no key and leaves the gems as they are.
    EXPECT_FALSE(loading.UpdateAvailable());
    EXPECT_EQ(PersistentData::Data().Gems, gems + LoadingController::kUpdateGems);
    EXPECT_FALSE(preferences.HasKey(UpdateView::kGiveUpdateGemsKey));
    EXPECT_FALSE(loading.UpdateAvailable());
    EXPECT_EQ(PersistentData::Data().Gems, gems + LoadingController::kUpdateGems);

    // A configuration that never loaded announces nothing, whatever it holds.
    ServerVariables::ResultsProcessed() = 0;
    ServerVariables::Vars().version = "999.0";
    EXPECT_FALSE(loading.UpdateAvailable());
}

TEST_F(StartupTest, TheStatusLineCountsDotsInUpperCaseUntilItIsDisabled) {
    ConnectingText* line = nullptr;
    LoadScene(1, [&](Scene& scene) {
        Object& object = scene.CreateObject("Connecting");
        Text& text = object.CreateChild("Text").AddComponent<Text>();
        Text& shadow = object.CreateChild("Shadow").AddComponent<Text>();
        line = &object.AddComponent<ConnectingText>();
        // The text handles are set while the scene is being built, so the line already shows its
        // opening text when the first sample is taken.
        line->Text = text;
        line->TextShadow = shadow;
        line->wait = 0.5f;
    });
    std::vector<std::string> shown{line->Text->text};
    line->SetString("downloading data");
    // 30 frames are 0.5 s, equal to the wait, so each step moves the dots on by one: one, two,
    // three, none, one. The first sample was taken before SetString and still holds the connecting
    // text.
    for (int step = 0; step < 5; ++step) {
        Frames(30);
        shown.push_back(line->Text->text);
        // The shadow is a separate text and has to change in the same step, or the two would drift
        // apart on screen.
        EXPECT_EQ(line->TextShadow->text, line->Text->text);
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"CONNECTING TO SERVER", "DOWNLOADING DATA.", "DOWNLOADING DATA..",
                                        "DOWNLOADING DATA...", "DOWNLOADING DATA", "DOWNLOADING DATA."}));

    line->SetEnabled(false);
    line->SetEnabled(true);
    Frames(120);
    EXPECT_EQ(line->Text->text, "DOWNLOADING DATA.");
}

}  // namespace
}  // namespace nest
