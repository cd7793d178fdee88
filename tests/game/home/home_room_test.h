#pragma once

#include <string>
#include <vector>

#include "../foundation/scenes/game_scene_test.h"
#include "engine/core/object.h"
#include "engine/data/preferences.h"
#include "foundation/scenes/scene_controller.h"
#include "home/rooms/room_settings.h"
#include "home/sets/home_set.h"
#include "home/upgrades/upgrade_controller.h"
#include "home/upgrades/upgrade_data.h"
#include "tools/drive/tutorials_done.h"

namespace nest::testing {

/// The main scene as the game builds it, whose room can be swapped for a small one made in code.
class HomeRoomTest : public GameSceneTest {
protected:
    struct UpgradeSpec {
        int price = 0;
        std::vector<int> preReqs;
    };

    /// Replaces the shown room by one of upgrades "Upgrade0", "Upgrade1", ... (each with a look and a
    /// tag point; the first also replaces an old thing), without binding it.
    RoomSettings& MakeRoom(const std::vector<UpgradeSpec>& upgrades) {
        HomeSet& home = Home();
        if (home.CurrentRoom) Destroy(home.CurrentRoom->GetObject());
        ConstructionScope scope(GetApp());
        Object& root = home.GetObject().CreateChild("TestRoom");
        auto& room = root.AddComponent<RoomSettings>();
        room.Id = "TestRoom";
        for (std::size_t i = 0; i < upgrades.size(); ++i) {
            Object& object = root.CreateChild("Upgrade" + std::to_string(i));
            auto& data = object.AddComponent<UpgradeData>();
            data.Name = "LVL_0_1_NAME";
            data.Cost.Currency = upgrades[i].price;
            data.PreReqs = upgrades[i].preReqs;
            Object& look = object.CreateChild("Look");
            look.SetActive(false);
            data.ObjectToShow = look;
            data.TagPos = object.CreateChild("TagPos").GetTransform();
            if (i == 0) data.ObjectToReplace = root.CreateChild("Old");
            room.Upgrades.push_back(data);
        }
        home.CurrentRoom = room;
        return room;
    }
    /// Makes the room and binds it as a room load does.
    RoomSettings& LoadRoom(const std::vector<UpgradeSpec>& upgrades) {
        RoomSettings& room = MakeRoom(upgrades);
        Upgrades().Setup();
        return room;
    }

    UpgradeController& Upgrades() { return UpgradeController::Instance(); }
    Preferences& Prefs() { return GetApp().GetPreferences(); }
    std::vector<int> Prices(const RoomSettings& room) {
        std::vector<int> prices;
        for (const auto& upgrade : room.Upgrades) prices.push_back(upgrade->Cost.Currency);
        return prices;
    }
    /// Ends the game and starts it again on the same data folder, in the main scene.
    void RestartGame() {
        Restart();
        Strings::LoadTables(std::filesystem::path(NEST_SOURCE_DATA_DIR) / "text" / "files.json");
        PersistentData::Load();
        CountTutorialsDone(PersistentData::Data(), nullptr);
        LoadScene(kMainScene, BuildMainScene);
    }
};

}  // namespace nest::testing
