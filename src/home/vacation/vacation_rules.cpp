/*
 * Checks the vacation home's authored room file against the rules the game relies on and reports a
 * breach with its file, field and reason. CheckContent reads the vacation room and the home's
 * rooms with one prop library and passes them to Check. Check first gathers the names the home
 * uses and the upgrades that others need, then goes through the upgrades in order: names and
 * texts, cost, story, and last the goal with its limits by category.
 */
#include "home/vacation/vacation_rules.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/render/prop_library.h"
#include "foundation/design/design_file.h"
#include "home/rooms/room_definition.h"
#include "home/rooms/room_reader.h"
#include "home/rooms/room_rules.h"
#include "home/rooms/room_template.h"

namespace nest::vacation_rules {

namespace {

constexpr std::size_t kUpgrades = 30;
constexpr float kMostMerges = 10;
constexpr float kMostEnergyOrBubbles = 1000;
constexpr float kMostTasks = 5;

/// The merges a goal may ask for: the top of each chain that the main board's play reaches.
struct TopLevel {
    MergeType type;
    int level;
};
// Each level is an exact demand and not an upper limit: CoolerItem at 10 is accepted, CoolerItem
// at 9 is refused.
constexpr TopLevel kMergeGoals[] = {
    {MergeType::CoolerItem, 10},     {MergeType::BoxItem, 10},          {MergeType::PresentItem, 10},
    {MergeType::StrollerItem, 9},    {MergeType::CleanerItem, 10},      {MergeType::FitnessItem, 9},
    {MergeType::ScienceItem, 10},    {MergeType::CoolerItemRare, 9},    {MergeType::BoxItemRare, 8},
    {MergeType::PresentItemRare, 8}, {MergeType::StrollerItemRare, 10}, {MergeType::CleanerItemRare, 10},
    {MergeType::FitnessItemRare, 8}, {MergeType::MedicineItem, 6},
};

/// Texts the place shows besides its upgrades'.
constexpr const char* kPlaceTexts[] = {"VAC_TITLE", "VAC_ENERGY_INC", "CONGRATS"};

// Joins the accepted pairs as "type level", separated by commas, so that the error message shows
// an author what may be chosen.
std::string MergeGoalList() {
    std::string list;
    for (const TopLevel& top : kMergeGoals)
        list += fmt::format("{}{} {}", list.empty() ? "" : ", ", MergeTypeName(top.type), top.level);
    return list;
}

}  // namespace

std::filesystem::path RoomFile(const std::filesystem::path& content) {
    return content / "vacation" / "room.json";
}

void Check(const RoomDefinition& room, const std::filesystem::path& file,
           const std::vector<RoomTemplate>& homeRooms, const std::function<bool(std::string_view)>& hasText) {
    const std::string path = file.string();
    // The checks count on the failure call not returning: after a missing goal is reported, the
    // next statement reads through it.
    auto fail = [&](const std::string& field, const std::string& reason) {
        design_file::Fail(path, field, reason);
    };
    auto text = [&](const std::string& key, const std::string& field) {
        // An empty function skips the text check, so the other rules can be checked without a text
        // table.
        if (hasText && !hasText(key)) fail(field, "\"" + key + "\" is not a text key");
    };
    for (const char* key : kPlaceTexts) text(key, "(texts)");

    // The saves know every upgrade and style by its name, the home's and the vacation's alike.
    std::map<std::string, std::string> homeNames;
    for (std::size_t r = 0; r < homeRooms.size(); ++r)
        for (const RoomUpgrade& upgrade : homeRooms[r].Definition().Upgrades) {
            const std::string where = fmt::format("room {} ({})", r, homeRooms[r].Id());
            // A name that occurs more than once keeps the first room found, because emplace does
            // not overwrite. Rooms are numbered from 0 in the message.
            homeNames.emplace(upgrade.Object, where);
            for (const RoomStyle& style : upgrade.Styles) homeNames.emplace(style.SaveName, where);
        }
    // Upgrade objects and style names go through the same lookup, so a vacation style may not
    // reuse the name of a home upgrade either.
    auto unique = [&](const std::string& name, const std::string& field) {
        if (const auto at = homeNames.find(name); at != homeNames.end())
            fail(field, fmt::format("\"{}\" is used already by the home's {}", name, at->second));
    };

    const std::size_t count = room.Upgrades.size();
    if (count != kUpgrades)
        fail("Upgrades", fmt::format("the vacation home has exactly {} upgrades, not {}", kUpgrades, count));
    // This is gathered before the main loop because an upgrade can be needed by one that comes
    // later in the list. The places count from 0 and must lie within the list.
    std::vector<bool> needed(count, false);
    for (const RoomUpgrade& upgrade : room.Upgrades)
        for (int place : upgrade.PreReqs) needed[static_cast<std::size_t>(place)] = true;

    for (std::size_t p = 0; p < count; ++p) {
        const RoomUpgrade& upgrade = room.Upgrades[p];
        const std::string at = fmt::format("Upgrades[{}]", p);
        // Text keys count from 1 and places from 0: the upgrade at place 0 must use VAC_1_NAME and
        // VAC_1_DESC, the one at place 29 VAC_30_NAME and VAC_30_DESC.
        const std::string key = fmt::format("VAC_{}", p + 1);
        if (upgrade.Name != key + "_NAME") fail(at + ".Name", "must be " + key + "_NAME");
        if (upgrade.Description != key + "_DESC") fail(at + ".Description", "must be " + key + "_DESC");
        text(upgrade.Name, at + ".Name");
        text(upgrade.Description, at + ".Description");
        unique(upgrade.Object, at + ".Object");
        for (std::size_t s = 0; s < upgrade.Styles.size(); ++s)
            unique(upgrade.Styles[s].SaveName, fmt::format("{}.Styles[{}].SaveName", at, s));
        if (upgrade.Cost <= 0) fail(at + ".Cost", "a vacation upgrade costs gems, more than 0");
        if (!upgrade.Outfit.empty()) fail(at + ".Outfit", "the character changes clothes only at home");
        // A story is optional; where there is one, each entry must be set in the vacation scene
        // and each sentence must be a known text key.
        if (upgrade.Dialog)
            for (std::size_t e = 0; e < upgrade.Dialog->dialog.size(); ++e) {
                const DialogInfo& entry = upgrade.Dialog->dialog[e];
                const std::string field = fmt::format("{}.Dialog.dialog[{}]", at, e);
                if (entry.scene != GameScenes::Vacation)
                    fail(field + ".scene", "plays after a purchase, in the vacation home (4)");
                for (std::size_t s = 0; s < entry.sentences.size(); ++s)
                    text(entry.sentences[s], fmt::format("{}.sentences[{}]", field, s));
            }

        if (!upgrade.Goal) fail(at + ".Goal", "is missing: every vacation upgrade opens with a goal");
        const RoomGoal& goal = *upgrade.Goal;
        const std::string field = at + ".Goal";
        if (goal.requirementName.empty()) fail(field + ".requirementName", "is empty");
        // The amount is stored as a float, so whole numbers have to be enforced: 3 passes, 2.5
        // differs from its floor, and 0.5 is already below 1.
        if (goal.amount < 1 || goal.amount != std::floor(goal.amount))
            fail(field + ".amount", "must be a whole number above 0");
        switch (goal.prereqCategory) {
            case VacationGoalPrereqCategory::MergeItem: {
                if (goal.amount > kMostMerges)
                    fail(field + ".amount", fmt::format("a merge goal asks for {} or fewer", kMostMerges));
                // Type and level must match in the same entry; a listed type with another type's
                // level is refused.
                const bool top = std::any_of(
                    std::begin(kMergeGoals), std::end(kMergeGoals),
                    [&](const TopLevel& t) { return t.type == goal.mergeType && t.level == goal.level; });
                if (!top)
                    fail(field + ".mergeType",
                         fmt::format("{} level {} is not a merge a goal may ask for ({})",
                                     MergeTypeName(goal.mergeType), goal.level, MergeGoalList()));
                break;
            }
            // Energy and bubble goals share one limit: 1000 passes, 1001 fails.
            case VacationGoalPrereqCategory::Energy:
            case VacationGoalPrereqCategory::Bubble:
                if (goal.amount > kMostEnergyOrBubbles)
                    fail(field + ".amount",
                         fmt::format("an energy or bubble goal asks for {} or fewer", kMostEnergyOrBubbles));
                break;
            // Five tasks pass and six fail. If the upgrade at place 3 needs the one at place 2,
            // neither may have a task goal: the first has a prerequisite, the second is marked as
            // needed.
            case VacationGoalPrereqCategory::Task:
                if (goal.amount > kMostTasks)
                    fail(field + ".amount", fmt::format("a task goal asks for {} or fewer", kMostTasks));
                // The tasks end with the life's last list: a goal of them must hold up no other upgrade.
                if (!upgrade.PreReqs.empty() || needed[p])
                    fail(field + ".prereqCategory",
                         "a task goal stands on an upgrade that needs no other and that no other needs");
                break;
            // The None category, which a goal component starts with, ends up here too, so a goal
            // must name its kind.
            default:
                fail(field + ".prereqCategory", "must be 1 (merge), 2 (energy), 3 (task) or 4 (bubble)");
        }
    }
}

void CheckContent(App& app) {
    const std::filesystem::path content = app.GetAssets().ContentDir();
    // One library serves both the vacation room and the home's rooms, so all of them are read
    // against the same props.
    PropLibrary props(content / "props");
    const std::filesystem::path file = RoomFile(content);
    const RoomDefinition room = ReadRoom(file, props);
    Check(room, file, room_rules::LoadAll(content / "rooms", props));
}

}  // namespace nest::vacation_rules
