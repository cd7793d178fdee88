/*
 * Tests the rules for the vacation home's room file from two sides: the shipped room must pass and
 * build, and a generated room must fail once a single fragment of it is swapped. VacationRoom
 * writes the valid text, Replace swaps the fragment, and the check lambda saves the result, reads
 * it back with ReadRoom and passes it to vacation_rules::Check with the home's rooms. A broken
 * room has to surface as a RecordError that names the file, the field and the reason. The
 * untouched generated room is checked before the swaps, because a case proves its rule only if
 * nothing else in the room is wrong.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app_test.h"
#include "engine/assets/assets.h"
#include "engine/core/object.h"
#include "engine/data/record.h"
#include "engine/render/prop_library.h"
#include "foundation/localization/strings.h"
#include "home/rooms/room_reader.h"
#include "home/rooms/room_rules.h"
#include "home/rooms/room_settings.h"
#include "home/rooms/room_template.h"
#include "home/upgrades/upgrade_data.h"
#include "home/vacation/vacation_rules.h"

namespace nest::testing {
namespace {

/// A home room whose one upgrade name a vacation upgrade must not take.
constexpr const char* kHomeRoom = R"({
  "Id": "Home", "Model": "baby", "Size": [3, 3], "Floor": ["#ddbb99"], "Walls": ["#ffeedd", "#ffeedd"],
  "Skirting": "#ffffff", "CameraView": {"Position": [8, 8, 8], "LookAt": [1.5, 0.5, 1.5]},
  "PlayerPosition": {"Position": [1.5, 0, 2]}, "PhotoPose": {"Position": [6, 4, 6], "LookAt": [1.5, 0.5, 1.5]},
  "Upgrades": [{"Object": "Home_Stool", "Name": "N", "Description": "D", "Position": [1, 0, 1],
                "Show": [{"Prop": "stool", "Position": [0, 0, 0]}], "Cost": 0}]
})";

/// A vacation room that keeps every rule: upgrade 0 stands alone with a task goal, the rest form one
/// chain of energy goals ending in a top-level merge. Each goal's name is unique, for the cases to find.
std::string VacationRoom(int count = 30) {
    std::string upgrades;
    for (int i = 0; i < count; ++i) {
        std::string goal =
            fmt::format(R"({{"requirementName": "Energy{}", "amount": 100, "prereqCategory": 2}})", i);
        // Nothing lists upgrade 0 as a prerequisite and it has none itself, which is what lets it
        // carry a task goal. Its amount of 5 sits exactly on the limit, so the valid room also
        // shows that the limit is inclusive.
        if (i == 0) goal = R"({"requirementName": "Task0", "amount": 5, "prereqCategory": 3})";
        // The last upgrade gets the merge goal whatever count is, so a shorter room still ends
        // correctly. The name stays Merge29 even then. The amount of 10 is again the highest one
        // allowed.
        if (i == count - 1)
            goal =
                R"({"requirementName": "Merge29", "amount": 10, "prereqCategory": 1, "mergeType": 12, "level": 6})";
        // Upgrades 0 and 1 need nothing, 2 needs 1, 3 needs 2, and so on up to 29, which needs 28.
        // Upgrade 1 is therefore needed by another without needing one, and 29 needs one without
        // being needed; the two task goal cases further down use exactly these places.
        const std::string prereqs = i >= 2 ? fmt::format("[{}]", i - 1) : "[]";
        // Only upgrade 1 has a dialog, with the single sentence S1. The dialog scene case and the
        // missing text check at the end both count on finding it there.
        const std::string dialog =
            i == 1 ? R"(, "Dialog": {"dialog": [{"scene": 4, "position": 0, "sentences": ["S1"]}]})" : "";
        // Object names count from 0 but text keys from 1, so i = 2 gives Vac_2, VAC_3_NAME and a
        // cost of 7. The cost 5 + i differs for each upgrade, which lets a case find one by its
        // price: 9 is upgrade 4 and 16 is upgrade 11. Doubled braces come out of fmt as single
        // ones.
        upgrades += fmt::format(
            R"({}{{"Object": "Vac_{}", "Name": "VAC_{}_NAME", "Description": "VAC_{}_DESC", "Position": [1, 0, 1], )"
            R"("Show": [{{"Prop": "stool", "Position": [0, 0, 0]}}], "PreReqs": {}, "Cost": {}, "Goal": {}{}}})",
            i ? ",\n" : "", i, i + 1, i + 1, prereqs, 5 + i, goal, dialog);
    }
    // This text does not go through fmt, so its braces are written singly.
    return std::string(R"({
  "Id": "Vacation", "Model": "adult_33", "Size": [4, 3], "Floor": ["#ddbb99"], "Walls": ["#ffeedd", "#ffeedd"],
  "Skirting": "#ffffff", "CameraView": {"Position": [8, 8, 8], "LookAt": [1.5, 0.5, 1.5]},
  "PlayerPosition": {"Position": [1.5, 0, 2]}, "PhotoPose": {"Position": [6, 4, 6], "LookAt": [1.5, 0.5, 1.5]},
  "Upgrades": [
)") + upgrades +
           "\n]}";
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // Only the first match is replaced, so a fragment has to be specific enough to hit the
    // intended upgrade. The closing quote in "Energy1" keeps it from matching "Energy10", and the
    // comma after 10 keeps the merge amount from matching 100.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // A fragment that is not found has already been reported above. Calling replace with npos
    // would throw std::out_of_range, so the text goes back unchanged instead.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

class VacationRulesTest : public AppTest {
protected:
    std::filesystem::path Content() { return GetApp().GetAssets().ContentDir(); }
};

TEST_F(VacationRulesTest, TheShippedVacationHomeKeepsTheRulesAndBuilds) {
    // The tables are loaded before Check, which is given Strings::Has to ask whether a text key
    // exists.
    Strings::LoadTables(Content() / "text" / "files.json");
    PropLibrary props(Content() / "props");
    const std::filesystem::path file = vacation_rules::RoomFile(Content());
    const RoomDefinition room = ReadRoom(file, props);
    vacation_rules::Check(room, file, room_rules::LoadAll(Content() / "rooms", props), &Strings::Has);

    // Early upgrades ask for everyday play, and the last ones for top-level merges.
    for (std::size_t p = 0; p < room.Upgrades.size(); ++p) {
        // Goal can be dereferenced below because Check has already refused a room in which an
        // upgrade has no goal.
        const RoomUpgrade& upgrade = room.Upgrades[p];
        if (upgrade.PreReqs.empty()) {
            EXPECT_NE(upgrade.Goal->prereqCategory, VacationGoalPrereqCategory::MergeItem) << p;
            EXPECT_LE(upgrade.Cost, 10) << p;
        }
    }
    EXPECT_EQ(room.Upgrades.back().Goal->prereqCategory, VacationGoalPrereqCategory::MergeItem);
    EXPECT_GE(room.Upgrades.back().Cost, 30);

    // The live copy starts shabby: no look shown, every replaced thing in place.
    RoomTemplate vacation(file, props);
    Object& set = LoadScene(1).CreateObject("VacationSet");
    const RoomSettings& live = vacation.Instantiate(set);
    // Asserted, since the loop below would pass without testing anything on an empty list.
    ASSERT_EQ(live.Upgrades.size(), 30u);
    for (const auto& upgrade : live.Upgrades) {
        EXPECT_FALSE(upgrade->ObjectToShow->ActiveSelf());
        // An upgrade need not replace anything, so the pointer may be empty.
        if (upgrade->ObjectToReplace) {
            EXPECT_TRUE(upgrade->ObjectToReplace->ActiveSelf());
        }
    }
}

TEST_F(VacationRulesTest, ABrokenVacationRoomIsStoppedWithItsPathFieldAndReason) {
    PropLibrary props(Content() / "props");
    const std::filesystem::path homeFolder = dataDir_ / "rooms";
    std::filesystem::create_directories(homeFolder);
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // LoadAll reads the folder.
    std::ofstream(homeFolder / "room_0.json") << kHomeRoom;
    const std::vector<RoomTemplate> home = room_rules::LoadAll(homeFolder, props);
    const std::filesystem::path file = dataDir_ / "room.json";
    // Each call overwrites the same file, so no case sees the text of the one before. With hasText
    // left empty the generated room is expected to pass, although this test loads no text tables
    // for its keys.
    auto check = [&](const std::string& text, const std::function<bool(std::string_view)>& hasText = {}) {
        std::ofstream(file) << text;
        vacation_rules::Check(ReadRoom(file, props), file, home, hasText);
    };
    EXPECT_NO_THROW(check(VacationRoom()));

    // The message is only a part of the expected error text, so some entries stop in the middle of
    // a sentence.
    struct Case {
        const char* what;
        std::string from, to;
        std::string message;
    };
    // The index in a message counts from 0 while the name keys count from 1, so VAC_3_NAME belongs
    // to Upgrades[2]. Several amounts lie one step past a limit: 1001 energy against 1000, 6 tasks
    // against 5, 11 merges against 10.
    const std::vector<Case> cases = {
        {"a name key out of place", R"("VAC_3_NAME")", R"("VAC_4_NAME")",
         "Upgrades[2].Name: must be VAC_3_NAME"},
        {"a home room's name", R"("Object": "Vac_7")", R"("Object": "Home_Stool")",
         "Upgrades[7].Object: \"Home_Stool\" is used already by the home's room 0"},
        {"free", R"("Cost": 9,)", R"("Cost": 0,)", "Upgrades[4].Cost: a vacation upgrade costs gems"},
        {"no goal", R"(, "Goal": {"requirementName": "Energy5", "amount": 100, "prereqCategory": 2})", "",
         "Upgrades[5].Goal: is missing"},
        {"a goal of nothing", R"("Energy6", "amount": 100, "prereqCategory": 2)",
         R"("Energy6", "amount": 100, "prereqCategory": 0)", "Upgrades[6].Goal.prereqCategory: must be 1"},
        {"a part of a merge", R"("Energy8", "amount": 100)", R"("Energy8", "amount": 0.5)",
         "Upgrades[8].Goal.amount: must be a whole number above 0"},
        {"too much energy", R"("Energy9", "amount": 100)", R"("Energy9", "amount": 1001)",
         "Upgrades[9].Goal.amount: an energy or bubble goal asks for 1000 or fewer"},
        {"too many bubbles", R"("Energy10", "amount": 100, "prereqCategory": 2)",
         R"("Energy10", "amount": 1200, "prereqCategory": 4)",
         "Upgrades[10].Goal.amount: an energy or bubble"},
        {"too many tasks", R"("Task0", "amount": 5)", R"("Task0", "amount": 6)",
         "Upgrades[0].Goal.amount: a task goal asks for 5 or fewer"},
        {"tasks on a needed upgrade", R"("Energy1", "amount": 100, "prereqCategory": 2)",
         R"("Energy1", "amount": 2, "prereqCategory": 3)",
         "Upgrades[1].Goal.prereqCategory: a task goal stands"},
        {"tasks on an upgrade that needs another", R"("Merge29", "amount": 10, "prereqCategory": 1)",
         R"("Merge29", "amount": 2, "prereqCategory": 3)", "Upgrades[29].Goal.prereqCategory: a task goal"},
        {"too many merges", R"("amount": 10, "prereqCategory": 1)", R"("amount": 11, "prereqCategory": 1)",
         "Upgrades[29].Goal.amount: a merge goal asks for 10 or fewer"},
        {"a merge below the top", R"("mergeType": 12, "level": 6)", R"("mergeType": 12, "level": 5)",
         "Upgrades[29].Goal.mergeType: MedicineItem level 5 is not a merge a goal may ask for"},
        {"a chain no goal asks for", R"("mergeType": 12, "level": 6)", R"("mergeType": 56, "level": 6)",
         "Upgrades[29].Goal.mergeType: ScienceItemRare level 6"},
        {"a dialog at home", R"("scene": 4)", R"("scene": 0)",
         "Upgrades[1].Dialog.dialog[0].scene: plays after a purchase, in the vacation home (4)"},
        {"a change of clothes", R"("Cost": 16,)", R"("Cost": 16, "Outfit": "adult_33",)",
         "Upgrades[11].Outfit: the character changes clothes only at home"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // If Replace did not find its fragment, the room is still valid and the case fails a
            // second time on the next line. An exception of another type is not caught here and
            // ends the test.
            check(Replace(VacationRoom(), c.from, c.to));
            ADD_FAILURE() << "was let through";
        } catch (const RecordError& e) {
            EXPECT_NE(std::string(e.what()).find(file.string() + ": "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    try {
        // Upgrade 28 is now the last and gets the merge goal, so the number of upgrades is the
        // only thing wrong.
        check(VacationRoom(29));
        ADD_FAILURE() << "29 upgrades were let through";
    } catch (const RecordError& e) {
        EXPECT_NE(std::string(e.what()).find("Upgrades: the vacation home has exactly 30 upgrades, not 29"),
                  std::string::npos)
            << e.what();
    }
    // Every text the place shows must be known.
    try {
        // The lambda knows every key but S1, so the room's one dialog sentence is the only text
        // that can be refused.
        check(VacationRoom(), [](std::string_view key) { return key != "S1"; });
        ADD_FAILURE() << "a dialog sentence without a text was let through";
    } catch (const RecordError& e) {
        EXPECT_NE(
            std::string(e.what()).find("Upgrades[1].Dialog.dialog[0].sentences[0]: \"S1\" is not a text key"),
            std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace nest::testing
