/*
 * Tests the path a room takes from JSON file to live scene. A RoomTemplate is read from one file
 * with the help of a PropLibrary, and a broken file ends the read with a RecordError that names
 * the file, the field and the reason. Instantiate then builds a separate RoomSettings tree under a
 * given object, while room_rules loads a folder of such files and checks them against each other
 * and the task lists. The shipped rooms are read from the content folder; broken ones are made by
 * swapping pieces of the text in kRoom, so its exact spelling and spacing matter to the cases.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app_test.h"
#include "economy/tasks/task_list_db.h"
#include "engine/assets/assets.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/data/record.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/prop_library.h"
#include "foundation/localization/strings.h"
#include "home/character/character_library.h"
#include "home/character/player_swap_upgrade.h"
#include "home/rooms/room_definition.h"
#include "home/rooms/room_rules.h"
#include "home/rooms/room_settings.h"
#include "home/rooms/room_template.h"
#include "home/upgrades/premium_upgrade_data.h"
#include "home/upgrades/upgrade_data.h"

namespace nest::testing {
namespace {

/// A small room that keeps every rule of a single file; the cases below break one thing each.
constexpr const char* kRoom = R"({
  "Id": "Test", "Model": "baby", "Size": [3, 3],
  "Palette": {"wood": "#aa8866"}, "Floor": ["#ddbb99"], "Walls": ["#ffeedd", "#ffeedd"], "Skirting": "#ffffff",
  "CameraView": {"Position": [8, 8, 8], "LookAt": [1.5, 0.5, 1.5]},
  "PlayerPosition": {"Position": [1.5, 0, 2], "Turn": 45},
  "PhotoPose": {"Position": [6, 4, 6], "LookAt": [1.5, 0.5, 1.5]},
  "Props": [{"Name": "Test_Plant", "Prop": "potted_plant", "Position": [2.5, 0, 0.4]}],
  "Upgrades": [
    {"Object": "Test_Cot", "Name": "N0", "Description": "D0", "Position": [0.5, 0, 1], "Turn": 90,
     "Show": [{"Prop": "cot", "Position": [0, 0, 0]}], "Replace": [{"Prop": "crib_mattress", "Position": [0.5, 0, 1]}],
     "Zoom": {"Position": [3, 3, 3], "LookAt": [0.5, 0.5, 1]}, "Cost": 0,
     "Styles": [{"SaveName": "Test_Cot_A", "Type": 0, "Palette": {"wood": "#88cc99"}},
                {"SaveName": "Test_Cot_B", "Type": 1, "Gems": 20, "Show": [{"Prop": "small_bed", "Position": [0, 0, 0]}]}]},
    {"Object": "Test_Rug", "Name": "N1", "Description": "D1", "Position": [1.5, 0, 1.5],
     "Show": [{"Prop": "rug", "Position": [0, 0, 0]}], "PreReqs": [0], "Cost": 10,
     "Dialog": {"dialog": [{"scene": 0, "position": 1, "sentences": ["S1"]}]}},
    {"Object": "Test_Clock", "Name": "N2", "Description": "D2", "Position": [1.5, 1.3, 0.02],
     "Show": [{"Prop": "wall_clock", "Position": [0, 0, 0]}], "PreReqs": [0, 1], "Cost": 10}
  ]
})";

class RoomTemplateTest : public AppTest {
protected:
    std::filesystem::path Content() { return GetApp().GetAssets().ContentDir(); }

    // Returns the full path, ready to hand to RoomTemplate. A name used before is overwritten, and
    // a name with a subfolder needs that folder to exist already, because a file stream does not
    // create directories.
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const std::filesystem::path file = dataDir_ / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file can be read as soon as the method returns.
        std::ofstream(file) << text;
        return file;
    }
};

// Swaps the first occurrence only, so a case must pick text whose first match is the place it
// means to break. For example "Cost": 10, with its comma matches the rug, since the clock's price
// is followed by a brace.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // Text that is not found has already been recorded as a failure; calling replace with npos
    // would throw out_of_range and end the whole test instead of this one case.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Runs the real content through the same checks as the made-up rooms. Check reports a broken rule
// by throwing, so a plain call is enough: an escaping exception fails the test.
TEST_F(RoomTemplateTest, TheShippedRoomsKeepTheGamesRules) {
    // The text tables have to be loaded before Check runs, because Strings::Has is handed to it as
    // the lookup for text keys.
    Strings::LoadTables(Content() / "text" / "files.json");
    PropLibrary props(Content() / "props");
    const std::vector<RoomTemplate> rooms = room_rules::LoadAll(Content() / "rooms", props);
    // Stops here on a wrong count, since the loop and the rooms[2] access below index the vector
    // without a further check.
    ASSERT_EQ(rooms.size(), 15u);
    CharacterLibrary& characters = CharacterLibrary::Of(GetApp());
    room_rules::Check(rooms, Content() / "rooms", TaskListDb::Main(GetApp()), &Strings::Has,
                      [&characters](std::string_view name) { return characters.Has(name); });
    // The order matters: entry i is the model expected in room i, so a room loaded out of turn
    // shows up as a mismatch.
    const std::vector<std::string> models = {"baby",     "toddler",  "child_2",  "child_3",  "child_5",
                                             "child_7",  "child_9",  "child_11", "teen_13",  "teen_16",
                                             "adult_20", "adult_24", "adult_28", "adult_33", "adult_47"};
    for (std::size_t i = 0; i < models.size(); ++i) EXPECT_EQ(rooms[i].Definition().Model, models[i]);

    // The little room's bed puts her in pyjamas once it is bought.
    Object& home = LoadScene(1).CreateObject("Home");
    const RoomSettings& little = rooms[2].Instantiate(home);
    // The swap is looked for below the first upgrade's own object, so one attached elsewhere in
    // the room would not satisfy the test.
    const auto* swap = little.Upgrades[0]->GetObject().GetComponentInChildren<PlayerSwapUpgrade>();
    ASSERT_NE(swap, nullptr);
    EXPECT_EQ(swap->ModelToSwap, "child_2_pyjamas");
    // The swap must point at the upgrade of this live copy, which is why the two pointers are
    // compared and not just a name.
    EXPECT_EQ(swap->UpgradeToSwap.Get(), little.Upgrades[0].Get());
}

// Compares the live tree field by field with the definition it was built from, so the test follows
// the content of room_0.json and only a few values, such as the model, are fixed here.
TEST_F(RoomTemplateTest, ALiveCopyStartsShabbyWithEveryLookHidden) {
    PropLibrary props(Content() / "props");
    const RoomTemplate room(Content() / "rooms" / "room_0.json", props);
    Scene& scene = LoadScene(1);
    Object& home = scene.CreateObject("Home");
    RoomSettings& settings = room.Instantiate(home);
    const RoomDefinition& authored = room.Definition();

    EXPECT_EQ(settings.Id, authored.Id);
    EXPECT_EQ(settings.Model, "baby");
    // These three are pointers that may be unset; the test stops if one is, because the camera's
    // is followed just below.
    ASSERT_TRUE(settings.CameraView && settings.PlayerPosition && settings.PhotoPose);
    // The home camera looks down into the room from above its open corner.
    EXPECT_GT(settings.CameraView->Position().y, 3.0f);
    // The loop pairs live and authored upgrades by index, and prerequisites are indices too, so
    // both lists must have the same length and order.
    ASSERT_EQ(settings.Upgrades.size(), authored.Upgrades.size());
    for (std::size_t i = 0; i < authored.Upgrades.size(); ++i) {
        const RoomUpgrade& want = authored.Upgrades[i];
        const UpgradeData& data = *settings.Upgrades[i];
        SCOPED_TRACE(want.Object);
        EXPECT_EQ(data.GetObject().Name(), want.Object);
        EXPECT_EQ(data.Cost.Currency, want.Cost);
        EXPECT_EQ(data.PreReqs, want.PreReqs);
        // Only the presence of a dialog is compared here, not its lines.
        EXPECT_EQ(data.Dialog != nullptr, want.Dialog != nullptr);
        // Each upgrade's new look exists from the start but is switched off, and the mesh is
        // already attached, so showing it needs no further building.
        EXPECT_FALSE(data.ObjectToShow->ActiveSelf());
        EXPECT_NE(data.ObjectToShow->GetComponent<MeshRenderer>(), nullptr);
        // The shabby object is optional: an upgrade with an empty Replace list gets none, and one
        // with entries gets an object that is visible at the start.
        EXPECT_EQ(data.ObjectToReplace.Get() != nullptr, !want.Replace.empty());
        if (data.ObjectToReplace) {
            EXPECT_TRUE(data.ObjectToReplace->ActiveInHierarchy());
        }
        ASSERT_TRUE(data.TagPos && data.ZoomCameraPosition);
        // An upgrade without an authored Zoom keeps its zoom point at the local origin. The
        // comparison works both ways, so an authored zoom has to end up away from that origin.
        EXPECT_EQ(data.ZoomCameraPosition->localPosition == glm::vec3(0.0f), !want.Zoom);
        ASSERT_EQ(data.PremiumObjects.size(), want.Styles.size());
        for (std::size_t s = 0; s < want.Styles.size(); ++s) {
            const PremiumUpgradeData& style = *data.PremiumObjects[s];
            EXPECT_EQ(style.SaveName, want.Styles[s].SaveName);
            // Type 1 is the style bought with gems and maps to Currency; the other value maps to
            // Rv.
            EXPECT_EQ(style.Type, want.Styles[s].Type == 1 ? PurchaseType::Currency : PurchaseType::Rv);
            EXPECT_EQ(style.Cost.Gems, want.Styles[s].Gems);
            EXPECT_FALSE(style.ObjectToShow->ActiveSelf());
            // A style is another look, not the base mesh again.
            EXPECT_NE(style.ObjectToShow->GetComponent<MeshRenderer>()->mesh,
                      data.ObjectToShow->GetComponent<MeshRenderer>()->mesh);
        }
    }
    // A second copy shares the looks' meshes and is a tree of its own.
    RoomSettings& again = room.Instantiate(home);
    // The first copy is still alive under the same parent, so two live rooms from one template
    // must be two distinct objects.
    EXPECT_NE(&again, &settings);
    // Comparing the mesh handles shows that the second copy reuses the meshes of the first and
    // does not build equal ones again.
    EXPECT_EQ(again.Upgrades[0]->ObjectToShow->GetComponent<MeshRenderer>()->mesh,
              settings.Upgrades[0]->ObjectToShow->GetComponent<MeshRenderer>()->mesh);
}

// Each case changes one piece of a good file and expects a RecordError that tells an author which
// field to mend.
TEST_F(RoomTemplateTest, ABadRoomFileIsRefusedWithItsFieldAndReason) {
    PropLibrary props(Content() / "props");
    // The unchanged text has to load first; otherwise a case could fail for a reason that has
    // nothing to do with its own change.
    EXPECT_NO_THROW(RoomTemplate(Write("good.json", kRoom), props));
    // The text in from is swapped for to, and message need only be a part of the error, so a case
    // can leave out the wording it does not care about.
    struct Case {
        const char* what;
        std::string from, to;
        std::string message;
    };
    // The numbers follow from the three upgrades, whose indices run from 0 to 2. A prerequisite of
    // 3 is therefore the first one out of range. For the cycle, upgrade 0 is made to need 2 while
    // 2 already needs 0. Style save names share one set of names with the upgrade objects, which
    // is why a style called Test_Rug clashes too.
    const std::vector<Case> cases = {
        {"unknown prop", R"("Prop": "rug")", R"("Prop": "sofa")",
         "Upgrades[1].Show[0].Prop: \"sofa\" is not a prop"},
        {"misspelt field", R"("Cost": 10,)", R"("Cots": 10,)", "Upgrades[1].Cots: is not a field"},
        {"prerequisite out of range", R"("PreReqs": [0, 1])", R"("PreReqs": [0, 3])",
         "Upgrades[2].PreReqs[1]: 3 is not"},
        {"prerequisite on itself", R"("PreReqs": [0, 1])", R"("PreReqs": [2])",
         "Upgrades[2].PreReqs[0]: the upgrade needs itself"},
        {"prerequisite cycle", R"("Cost": 0,)", R"("Cost": 0, "PreReqs": [2],)", "go round in a circle"},
        {"object name twice", R"("Object": "Test_Clock")", R"("Object": "Test_Rug")",
         "Upgrades[2].Object: \"Test_Rug\" is used twice"},
        {"style key twice", R"("SaveName": "Test_Cot_B")", R"("SaveName": "Test_Cot_A")",
         "Styles[1].SaveName: \"Test_Cot_A\" is used twice"},
        {"style key is an object's name", R"("SaveName": "Test_Cot_B")", R"("SaveName": "Test_Rug")",
         "is used twice"},
        {"two video styles", R"("Type": 1, "Gems": 20)", R"("Type": 0)", "one video style and one gem style"},
        {"one style only", R"({"SaveName": "Test_Cot_A", "Type": 0, "Palette": {"wood": "#88cc99"}},)", "",
         "must be two"},
        {"gem style without a price", R"("Gems": 20)", R"("Gems": 0)",
         "Styles[1].Gems: a gem style needs a price"},
        {"bad colour", R"("wood": "#aa8866")", R"("wood": "brown")", "Palette.wood: must be a colour"},
        {"unknown palette slot", R"("wood": "#88cc99")", R"("wod": "#88cc99")",
         "Palette.wod: is not a palette slot"},
        {"dialog entry without words", R"(["S1"])", "[]", "Dialog.dialog[0].sentences"},
        {"placement of two numbers", R"("Position": [1.5, 0, 1.5])", R"("Position": [1.5, 0])",
         "Upgrades[1].Position: must be three numbers"},
        {"a look of nothing", R"("Show": [{"Prop": "wall_clock", "Position": [0, 0, 0]}])", R"("Show": [])",
         "Upgrades[2].Show: shows nothing"},
        {"wrong kind", R"("Cost": 10,)", R"("Cost": "ten",)", "Upgrades[1].Cost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the same bad.json, starting again from the unbroken text, so
        // changes do not pile up from case to case.
        const std::filesystem::path file = Write("bad.json", Replace(kRoom, c.from, c.to));
        try {
            RoomTemplate room(file, props);
            // Reached only if the constructor accepted the broken file. An exception of another
            // type is not caught here and fails the test by itself.
            ADD_FAILURE() << "was read";
        } catch (const RecordError& e) {
            // The path must be followed directly by a colon and a space, so the message starts its
            // field name right after the file.
            EXPECT_NE(std::string(e.what()).find(file.string() + ": "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// Covers the rules that need more than one file to judge: places in the list of rooms, text keys,
// task list pay and names shared between rooms.
TEST_F(RoomTemplateTest, TheRulesAcrossRoomsAreChecked) {
    PropLibrary props(Content() / "props");
    const std::filesystem::path folder = dataDir_ / "rooms";
    // Needed before the first Write below, which cannot create the folder itself.
    std::filesystem::create_directories(folder);
    // Writes text i as room_i.json and loads the whole folder, so the position in the vector
    // becomes the room's number. Files from earlier calls are not removed; a call with fewer texts
    // than the one before would leave the extra file behind, so the two-room call comes last.
    auto rooms = [&](const std::vector<std::string>& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            Write("rooms/room_" + std::to_string(i) + ".json", texts[i]);
        return room_rules::LoadAll(folder, props);
    };
    // One task list with a single task that pays 100. The good room costs 0 + 10 + 10 + 3 * 5 =
    // 35, well within it.
    TaskListDb tasks;
    tasks.TaskLists.resize(1);
    tasks.TaskLists[0].Tasks.resize(1);
    tasks.TaskLists[0].Tasks[0].CurrencyReward = 100;

    // Room 0 made to keep the rules: six upgrades, one open and free, the last plain.
    std::string first =
        Replace(Replace(Replace(kRoom, "\"N0\"", "\"LVL_0_1_NAME\""), "\"D0\"", "\"LVL_0_1_DESC\""), "\"N1\"",
                "\"LVL_0_2_NAME\"");
    first = Replace(Replace(Replace(first, "\"D1\"", "\"LVL_0_2_DESC\""), "\"N2\"", "\"LVL_0_3_NAME\""),
                    "\"D2\"", "\"LVL_0_3_DESC\"");
    std::string extra;
    // Here p is the place counted from 1, as the text keys count it, while prerequisites count
    // from 0. Place 4 is index 3 and needs index p - 2 = 2, the clock, so the added upgrades form
    // a chain, each opened by the one before.
    for (int p = 4; p <= 6; ++p)
        extra +=
            ",\n    {\"Object\": \"Test_Extra" + std::to_string(p) + "\", \"Name\": \"LVL_0_" +
            std::to_string(p) + "_NAME\", \"Description\": \"LVL_0_" + std::to_string(p) +
            "_DESC\", \"Position\": [2, 0, 2], \"Show\": [{\"Prop\": \"stool\", \"Position\": [0, 0, 0]}], "
            "\"PreReqs\": [" +
            std::to_string(p - 2) + "], \"Cost\": 5}";
    // The match includes the line break and the closing bracket, which pins the insertion to the
    // end of the upgrade list, after the clock.
    first = Replace(first, "\"Cost\": 10}\n  ]", "\"Cost\": 10}" + extra + "\n  ]");
    // The fifth upgrade is awaited with styles.
    first = Replace(
        first,
        R"("Test_Extra5", "Name": "LVL_0_5_NAME", "Description": "LVL_0_5_DESC", "Position": [2, 0, 2], "Show": [{"Prop": "stool", "Position": [0, 0, 0]}],)",
        R"("Test_Extra5", "Name": "LVL_0_5_NAME", "Description": "LVL_0_5_DESC", "Position": [2, 0, 2], "Show": [{"Prop": "stool", "Position": [0, 0, 0]}], "Styles": [{"SaveName": "X5a", "Type": 0, "Palette": {"wood": "#ffffff"}}, {"SaveName": "X5b", "Type": 1, "Gems": 5, "Palette": {"wood": "#000000"}}],)");
    // The good room must pass before the cases below mean anything. No lookups are given, so
    // neither the text keys nor the outfits are looked up here.
    EXPECT_NO_THROW(room_rules::Check(rooms({first}), folder, tasks));

    struct Case {
        const char* what;
        std::string from, to;
        std::string message;
    };
    // Most cases break one rule by its place in the list. For the price case, the rug going from
    // 10 to 90 raises the room's total from 35 to 115, above the 100 that the list pays. Emptying
    // the clock's prerequisites leaves it open beside the cot, which makes two open upgrades.
    const std::vector<Case> cases = {
        {"two open upgrades", R"("PreReqs": [0, 1])", R"("PreReqs": [])", "exactly one upgrade"},
        {"a price on the first", R"("Cost": 0,)", R"("Cost": 5,)",
         "Upgrades[0].Cost: the first upgrade is free"},
        {"no zoom on the first", R"("Zoom": {"Position": [3, 3, 3], "LookAt": [0.5, 0.5, 1]},)", "",
         "Upgrades[0].Zoom"},
        {"a name key out of place", "\"LVL_0_2_NAME\"", "\"LVL_0_9_NAME\"",
         "Upgrades[1].Name: must be LVL_0_2_NAME"},
        {"dearer than the list pays", R"("Cost": 10,)", R"("Cost": 90,)", "task list 0 pays only 100"},
        {"a dialog in another set", R"("scene": 0)", R"("scene": 1)", "at home (0)"},
        {"a dialog on the first", R"("Cost": 0,)",
         R"("Cost": 0, "Dialog": {"dialog": [{"scene": 0, "position": 1, "sentences": ["S0"]}]},)",
         "Upgrades[0].Dialog: the first upgrade has no dialog"},
        {"styles on the last", R"("PreReqs": [4], "Cost": 5})",
         R"("PreReqs": [4], "Cost": 5, "Styles": [{"SaveName": "X6a", "Type": 0, "Palette": {"wood": "#ffffff"}}, {"SaveName": "X6b", "Type": 1, "Gems": 5, "Palette": {"wood": "#000000"}}]})",
         "Upgrades[5].Styles: the last upgrade of the first room is plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The inner catch checks the wording and throws on, so EXPECT_THROW can check the type. A
        // room that passes without any exception fails here as well.
        EXPECT_THROW(
            {
                try {
                    room_rules::Check(rooms({Replace(first, c.from, c.to)}), folder, tasks);
                } catch (const RecordError& e) {
                    EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
                    throw;
                }
            },
            RecordError);
    }
    // An outfit must be a model of the library.
    try {
        // The empty braces leave out the text lookup, and the name lookup knows only "baby", so
        // the outfit "ghost" is the one thing that can be refused.
        room_rules::Check(rooms({Replace(first, R"("Cost": 0,)", R"("Cost": 0, "Outfit": "ghost",)")}),
                          folder, tasks, {}, [](std::string_view name) { return name == "baby"; });
        ADD_FAILURE() << "an outfit of no model was let through";
    } catch (const RecordError& e) {
        EXPECT_NE(std::string(e.what()).find("Upgrades[0].Outfit: \"ghost\" is not a character model"),
                  std::string::npos)
            << e.what();
    }
    // Names are unique across rooms too.
    try {
        // The same text twice gives room_1 the object names of room_0. The clash must be reported
        // at the later file, for its first upgrade, ahead of anything else in that copy that does
        // not suit the second place.
        room_rules::Check(rooms({first, first}), folder, tasks);
        ADD_FAILURE() << "two rooms of the same names were let through";
    } catch (const RecordError& e) {
        EXPECT_NE(
            std::string(e.what()).find("room_1.json: Upgrades[0].Object: \"Test_Cot\" is used already by"),
            std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace nest::testing
