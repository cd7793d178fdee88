/*
 * Holds the authored rooms to the rules that span rooms, task lists, texts and character models.
 * CheckContent loads the props and the rooms, calls Check with the main task lists and a model
 * lookup, and lastly wants at least one outfit among all rooms. Check takes the rooms in index
 * order, first upgrade by upgrade and then the room as a whole, and stops at the first breach
 * through design_file::Fail. A room's place in the vector doubles as its file number, its task
 * list and part of its text keys, so the order from LoadAll must be kept.
 */
#include "home/rooms/room_rules.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <string>

#include <fmt/format.h>

#include "economy/tasks/task_list_db.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/render/prop_library.h"
#include "foundation/design/design_file.h"
#include "home/character/character_library.h"
#include "home/rooms/room_definition.h"
#include "home/rooms/room_template.h"

namespace nest::room_rules {

namespace {

// Room 0 has only this lower bound; the rooms after it take the inclusive range of the next two.
constexpr std::size_t kFirstRoomUpgrades = 6;
constexpr std::size_t kLeastUpgrades = 8;
constexpr std::size_t kMostUpgrades = 14;
/// Beyond the first room no upgrade is cheaper than this.
constexpr int kLeastLaterPrice = 20;

std::filesystem::path RoomFile(const std::filesystem::path& folder, std::size_t index) {
    return folder / fmt::format("room_{}.json", index);
}

/// Upgrades that other rules of the game look for by their name key.
struct Awaited {
    std::size_t room;
    std::size_t place;
    bool styled;
};
// `room` and `place` count from 0 while the text keys count upgrades from 1, so {0, 4, true} asks
// for LVL_0_5_NAME and for styles on it.
constexpr Awaited kAwaited[] = {{0, 4, true}, {1, 1, false}, {2, 1, false}, {2, 4, false}};

int StarsOf(const TaskList& list) {
    return std::accumulate(list.Tasks.begin(), list.Tasks.end(), 0,
                           [](int sum, const TaskData& task) { return sum + task.CurrencyReward; });
}

}  // namespace

// Stops at the first number without a file, so room_0, room_1 and room_3 give two rooms. Errors
// are not caught here as they are in RoomController: a bad room ends the load.
std::vector<RoomTemplate> LoadAll(const std::filesystem::path& folder, PropLibrary& props) {
    std::vector<RoomTemplate> rooms;
    for (std::size_t i = 0; std::filesystem::exists(RoomFile(folder, i)); ++i)
        rooms.emplace_back(RoomFile(folder, i), props);
    return rooms;
}

// `folder` only serves to name files in messages; nothing is loaded here. An empty `hasText` or
// `hasModel` turns off the checks that use it.
void Check(const std::vector<RoomTemplate>& rooms, const std::filesystem::path& folder,
           const TaskListDb& tasks, const std::function<bool(std::string_view)>& hasText,
           const std::function<bool(std::string_view)>& hasModel) {
    // One room is needed even with no task lists. The room count is also the number of the first
    // file lacking: with 3 lists and 2 rooms the message names room_2.json. Rooms beyond the lists
    // are allowed.
    if (rooms.size() < std::max<std::size_t>(tasks.TaskLists.size(), 1))
        design_file::Fail(
            RoomFile(folder, rooms.size()).string(), "(file)",
            fmt::format("is missing: there are {} task lists and a room for each", tasks.TaskLists.size()));
    // Where each name was first used, for the message.
    std::map<std::string, std::string> names;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
        const RoomDefinition& room = rooms[r].Definition();
        const std::string path = RoomFile(folder, r).string();
        auto fail = [&](const std::string& field, const std::string& reason) {
            design_file::Fail(path, field, reason);
        };
        auto text = [&](const std::string& key, const std::string& field) {
            if (hasText && !hasText(key)) fail(field, "\"" + key + "\" is not a text key");
        };
        auto unique = [&](const std::string& name, const std::string& field) {
            // `emplace` keeps an earlier entry, so on a clash `at` still points to where the name
            // was first used. The map outlives the room loop, which makes names unique across
            // rooms as well.
            const auto [at, added] = names.emplace(name, fmt::format("{} {}", path, field));
            if (!added) fail(field, fmt::format("\"{}\" is used already by {}", name, at->second));
        };

        auto model = [&](const std::string& name, const std::string& field) {
            if (hasModel && !hasModel(name)) fail(field, "\"" + name + "\" is not a character model");
        };
        model(room.Model, "Model");

        const std::size_t count = room.Upgrades.size();
        int total = 0;
        bool somePlain = false;
        for (std::size_t p = 0; p < count; ++p) {
            const RoomUpgrade& upgrade = room.Upgrades[p];
            const std::string at = fmt::format("Upgrades[{}]", p);
            // The room counts from 0 and the upgrade from 1: the first upgrade of room 1 is
            // LVL_1_1.
            const std::string key = fmt::format("LVL_{}_{}", r, p + 1);
            unique(upgrade.Object, at + ".Object");
            for (std::size_t s = 0; s < upgrade.Styles.size(); ++s)
                unique(upgrade.Styles[s].SaveName, fmt::format("{}.Styles[{}].SaveName", at, s));
            if (upgrade.Name != key + "_NAME") fail(at + ".Name", "must be " + key + "_NAME");
            if (upgrade.Description != key + "_DESC") fail(at + ".Description", "must be " + key + "_DESC");
            text(upgrade.Name, at + ".Name");
            text(upgrade.Description, at + ".Description");
            if (!upgrade.Outfit.empty()) model(upgrade.Outfit, at + ".Outfit");
            if (upgrade.Dialog)
                for (std::size_t e = 0; e < upgrade.Dialog->dialog.size(); ++e) {
                    const DialogInfo& entry = upgrade.Dialog->dialog[e];
                    const std::string field = fmt::format("{}.Dialog.dialog[{}]", at, e);
                    if (entry.scene != GameScenes::Home)
                        fail(field + ".scene", "plays after a purchase, at home (0)");
                    for (std::size_t s = 0; s < entry.sentences.size(); ++s)
                        text(entry.sentences[s], fmt::format("{}.sentences[{}]", field, s));
                }
            if (r > 0 && upgrade.Cost < kLeastLaterPrice)
                fail(at + ".Cost",
                     fmt::format("beyond the first room a price is {} or more", kLeastLaterPrice));
            if (upgrade.Styles.empty() && !upgrade.Dialog) somePlain = true;
            // Summed for the star check at the end of the room. Eight upgrades at 20 come to 160,
            // so that room's task list must pay 160 or more; an exact match passes.
            total += upgrade.Cost;
        }
        if (r == 0 && count < kFirstRoomUpgrades)
            fail("Upgrades", fmt::format("the first room needs {} upgrades or more", kFirstRoomUpgrades));
        if (r > 0 && (count < kLeastUpgrades || count > kMostUpgrades))
            fail("Upgrades", fmt::format("a room needs {} to {} upgrades", kLeastUpgrades, kMostUpgrades));

        // The place is tested before the styles, since `fail` does not return and so keeps the
        // index below within the list.
        for (const Awaited& awaited : kAwaited)
            if (awaited.room == r) {
                if (awaited.place >= count)
                    fail("Upgrades", fmt::format("LVL_{}_{}_NAME is missing", r, awaited.place + 1));
                if (awaited.styled && room.Upgrades[awaited.place].Styles.empty())
                    fail(fmt::format("Upgrades[{}].Styles", awaited.place), "this upgrade must have styles");
            }
        if (r == 1 && !somePlain) fail("Upgrades", "one upgrade of this room has neither styles nor dialog");

        if (r == 0) {
            // Gathers the upgrades without prerequisites. The count must be proved to be one
            // before `front()` is read below, as an empty list has no front.
            std::vector<std::size_t> open;
            for (std::size_t p = 0; p < count; ++p)
                if (room.Upgrades[p].PreReqs.empty()) open.push_back(p);
            if (open.size() != 1)
                fail("Upgrades", "exactly one upgrade of the first room is open from the start");
            const RoomUpgrade& first = room.Upgrades[open.front()];
            const std::string at = fmt::format("Upgrades[{}]", open.front());
            if (first.Cost != 0) fail(at + ".Cost", "the first upgrade is free");
            if (first.Styles.empty()) fail(at + ".Styles", "the first upgrade shows the styles");
            if (!first.Zoom) fail(at + ".Zoom", "the first upgrade zooms in");
            if (first.Dialog) fail(at + ".Dialog", "the first upgrade has no dialog");
            // `back()` has an element here: a room 0 with fewer than 6 upgrades has failed above.
            const RoomUpgrade& last = room.Upgrades.back();
            const std::string lastAt = fmt::format("Upgrades[{}]", count - 1);
            if (!last.Styles.empty()) fail(lastAt + ".Styles", "the last upgrade of the first room is plain");
            if (last.Dialog) fail(lastAt + ".Dialog", "the last upgrade of the first room has no dialog");
        }
        // A room must be finished with the stars of its own task list alone.
        if (const TaskList* list = tasks.GetTaskList(static_cast<int>(r)); list && total > StarsOf(*list))
            fail("Upgrades",
                 fmt::format("cost {} stars, but task list {} pays only {}", total, r, StarsOf(*list)));
    }
}

// Loads its own props and rooms instead of asking RoomController, which logs a bad room and
// carries on; here the error leaves the function. The empty text lookup means text keys are not
// looked up.
void CheckContent(App& app) {
    const std::filesystem::path content = app.GetAssets().ContentDir();
    PropLibrary props(content / "props");
    const std::vector<RoomTemplate> rooms = LoadAll(content / "rooms", props);
    const CharacterLibrary& characters = CharacterLibrary::Of(app);
    Check(rooms, content / "rooms", TaskListDb::Main(app), {},
          [&characters](std::string_view name) { return characters.Has(name); });
    // One outfit in any room is enough; the rule is not per room.
    const bool dressed = std::any_of(rooms.begin(), rooms.end(), [](const RoomTemplate& room) {
        const auto& upgrades = room.Definition().Upgrades;
        return std::any_of(upgrades.begin(), upgrades.end(),
                           [](const RoomUpgrade& upgrade) { return !upgrade.Outfit.empty(); });
    });
    if (!dressed)
        design_file::Fail((content / "rooms").string(), "Outfit",
                          "no upgrade of any room changes the character's clothes");
}

}  // namespace nest::room_rules
