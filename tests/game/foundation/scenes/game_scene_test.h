#pragma once

#include "app/scenes/main_scene.h"
#include "app_test.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/scenes/build_indices.h"
#include "foundation/scenes/scene_controller.h"
#include "home/sets/board_set.h"
#include "home/sets/home_set.h"
#include "tools/drive/tutorials_done.h"

namespace nest::testing {

/// The main scene as the game builds it, with the shipped texts and a loaded save, one frame old.
class GameSceneTest : public AppTest {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        AppTest::SetUp();
        // What the start-up object has done by the time a game scene starts.
        Strings::LoadTables(std::filesystem::path(NEST_SOURCE_DATA_DIR) / "text" / "files.json");
        PersistentData::Load();
        // The tutorials would take the board and the home over; tests of them start their own way.
        CountTutorialsDone(PersistentData::Data(), nullptr);
        LoadScene(kMainScene, BuildMainScene);
    }

    SceneController& Scenes() { return SceneController::Instance(); }
    HomeSet& Home() { return *Scenes().HomeSet; }
    Set& Board() { return *Scenes().BoardSet; }
    /// Runs frames for `seconds` of game time.
    void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
};

}  // namespace nest::testing
