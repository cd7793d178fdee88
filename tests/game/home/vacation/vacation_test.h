/*
 * Gives the vacation tests a game whose vacation home has four known upgrades, so that prices,
 * goals and prerequisites can be checked as plain numbers. SetUp writes the room file into a
 * folder of its own, and Visit points the vacation set at it and opens the home. The tests then
 * spend energy, buy upgrades and read the trackers through the helpers. Upgrade and Buy need a
 * visit first, since the upgrades come from that file. The helpers look up their objects on each
 * call, so they still work after a restart of the game.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "../home_room_test.h"
#include "economy/energy/energy_manager.h"
#include "economy/wallets/currency_manager.h"
#include "engine/ui/button.h"
#include "foundation/persistence/persistent_data.h"
#include "home/vacation/ui_view_visit_vacation.h"
#include "home/vacation/vacation_controller.h"
#include "home/vacation/vacation_quest_panel.h"
#include "home/vacation/vacation_set.h"
#include "home/vacation/vacation_upgrade_controller.h"
#include "home/vacation/vacation_upgrade_data.h"
#include "home/vacation/vacation_upgrade_tag.h"

namespace nest::testing {

/// The main scene with a small vacation room of its own, written for each test:
///   0 "Hammock", 5 gems, 10 energy;      1 "Parasol", 8 gems, 20 energy (the same key as 0);
///   2 "Lantern", free, 3 tasks;          3 "Shell", 12 gems, 2 merges of BoxItem level 4, after 0.
class VacationTest : public HomeRoomTest {
protected:
    void SetUp() override {
        HomeRoomTest::SetUp();
        // The process id keeps test programs running side by side apart, and the counter does the
        // same for the tests within one of them.
        folder_ =
            std::filesystem::temp_directory_path() / fmt::format("vacation-{}-{}", ::getpid(), counter_++);
        std::filesystem::create_directories(folder_);
        WriteRoom();
    }
    void TearDown() override {
        HomeRoomTest::TearDown();
        // With an error code, remove_all reports a failure instead of throwing, so a leftover
        // folder does not fail a test.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    /// Points the set at the test's room and visits it.
    void Visit() {
        // The path has to be set before OpenVacation, or the home would open with another room.
        Vacation().vacationSet->roomFile = folder_ / "room.json";
        Vacation().OpenVacation();
        Run(1);
    }
    VacationController& Vacation() { return VacationController::Instance(); }
    VacationUpgradeController& Goals() { return VacationUpgradeController::Instance(); }
    VacationUpgradeData& Upgrade(int place) {
        return *Vacation().vacationSet->vacationUpgrades[static_cast<std::size_t>(place)];
    }
    UIViewVisitVacation& View() { return *UIViewVisitVacation::Instance(); }
    VacationQuestPanel& Panel() { return *View()._vacationQuestPanel; }
    PlayerData& Save() { return PersistentData::Data(); }
    /// Taps the upgrade's tag and then the purchase button.
    void Buy(int place) {
        // The upgrade must have a tag, which a locked one or one bought before a restart lacks.
        // Whether the purchase went through is left to the caller: with too few gems the panel
        // simply stays open.
        Upgrade(place).vacationTag->_button->OnClick();
        Panel()._doItButton->OnClick();
    }
    float Counted(VacationGoalPrereqCategory category) {
        VacationGoalPrereqData key;
        key.category = category;
        const VacationGoalPrereqData* tracker = key.GetTracker();
        // -1 tells a missing tracker from one that has counted nothing. The key holds only a
        // category, so merge goals, which also match by kind and level, are looked up by the tests
        // themselves.
        return tracker ? tracker->amount : -1.0f;
    }
    static void Spend(int energy) { EnergyManager::Use(energy); }

private:
    void WriteRoom() {
        const char* goal =
            R"({{"requirementName": "{}", "amount": {}, "prereqCategory": {}, "mergeType": {}, "level": {}}})";
        struct Spec {
            const char* name;
            int cost;
            const char* prop;
            std::string goal;
            const char* preReqs;
        };
        // The numbers in a goal are amount, category, merge kind and level, so the shell's 2, 1,
        // 1, 4 asks for two merges of kind 1 at level 4.
        const Spec specs[] = {
            {"Hammock", 5, "cot", fmt::format(fmt::runtime(goal), "Energy", 10, 2, 0, 0), "[]"},
            {"Parasol", 8, "arc_floor_lamp", fmt::format(fmt::runtime(goal), "Energy", 20, 2, 0, 0), "[]"},
            {"Lantern", 0, "arc_floor_lamp", fmt::format(fmt::runtime(goal), "Task", 3, 3, 0, 0), "[]"},
            {"Shell", 12, "cot", fmt::format(fmt::runtime(goal), "Merge", 2, 1, 1, 4), "[0]"},
        };
        std::string upgrades;
        for (std::size_t i = 0; i < std::size(specs); ++i) {
            const Spec& s = specs[i];
            // The upgrades stand 0.8 apart, at x = 0.5, 1.3, 2.1 and 2.9, within the room's width
            // of 4. They share one name and description key.
            upgrades += fmt::format(
                R"({}{{"Object": "Vac_{}", "Name": "LVL_0_1_NAME", "Description": "LVL_0_1_DESC", "Position": [{}, 0, 1],)"
                R"( "Show": [{{"Prop": "{}", "Position": [0, 0, 0]}}], "PreReqs": {}, "Cost": {}, "Goal": {}}})",
                i ? "," : "", s.name, 0.8 * static_cast<double>(i) + 0.5, s.prop, s.preReqs, s.cost, s.goal);
        }
        std::ofstream(folder_ / "room.json") << fmt::format(
            R"({{"Id": "TestCottage", "Model": "baby", "Size": [4, 4], "Floor": ["#e8c39a"],)"
            R"( "Walls": ["#f6dbd3", "#fbe7da"], "Skirting": "#fff7ef",)"
            R"( "CameraView": {{"Position": [10, 9, 10], "LookAt": [2, 0.5, 2]}},)"
            R"( "PlayerPosition": {{"Position": [2, 0, 2.5], "Turn": 45}},)"
            R"( "PhotoPose": {{"Position": [6, 4, 6], "LookAt": [1.7, 0.8, 1.7]}}, "Upgrades": [{}]}})",
            upgrades);
    }

    std::filesystem::path folder_;
    // Static because the test framework makes a new fixture object for each test, and a plain
    // member would start from 0 every time.
    static inline int counter_ = 0;
};

}  // namespace nest::testing
