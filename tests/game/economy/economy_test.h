#pragma once

#include <filesystem>

#include "app_test.h"
#include "engine/core/life.h"
#include "events/controller/events_controller.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"

namespace nest::testing {

/// A started app with the shipped texts, a loaded main save and event save, and no scene.
class EconomyTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Load();
    }
    void Load() {
        Strings::LoadTables(std::filesystem::path(NEST_SOURCE_DATA_DIR) / "text" / "files.json");
        PersistentData::Load();
        EventsController::EventSaveData();
    }
    /// Ends the game and starts it again on the same folder, as far as the saves go.
    void RestartGame() {
        Restart();
        Load();
    }
    /// Owns the test's own subscriptions.
    Lifetime listeners;

    /// The main save as it stands on disk.
    PlayerData MainOnDisk() {
        PlayerData read;
        PersistentData::LoadJson(PersistentData::FilePath(), read);
        return read;
    }
};

}  // namespace nest::testing
