/*
 * Turns a room file into a checked RoomDefinition. ReadRoom fills the record, then parses the same
 * text again as plain JSON, because a member the record lacks shows only there; CheckAllMembers
 * walks that tree. RoomChecker then goes over the filled record for ranges, references and names.
 * Both carry a field path such as "Upgrades[2].Show[0]" down with them, so that design_file::Fail
 * can point at the exact spot. The first failure ends the read, which lets later checks rely on
 * earlier ones.
 */
#include "home/rooms/room_reader.h"

#include <functional>
#include <set>
#include <string>

#include <fmt/format.h>

#include "engine/render/prop_library.h"
#include "engine/render/prop_palette.h"
#include "foundation/design/design_file.h"

namespace nest {

namespace {

/// Fails on a member that the record `T` does not have: a misspelt field would otherwise be
/// dropped without a word.
template <class T>
void CheckMembers(const JsonValue& json, const std::string& path, const std::string& at) {
    if (!json.IsObject()) return;  // the record reader reports the wrong kind
    // Made once per record type: the field names of a default T are the list each member is held
    // against.
    static const JsonValue known = ToJsonValue(T{});
    for (const auto& member : json.Members())
        if (!known.Find(member.key))
            design_file::Fail(path, at.empty() ? member.key : at + "." + member.key,
                              "is not a field of a room file");
}

// Checks each element of the array member `name`, then hands it to `inner` so that lists nested
// inside it can be checked too. A missing member, or one that is not an array, is passed over. The
// path grows on the way down: `Show` under "Upgrades[2]" gives "Upgrades[2].Show[0]", while an
// empty `at` gives "Props[0]" without a leading dot.
template <class T>
void CheckEach(const JsonValue& json, std::string_view name, const std::string& path, const std::string& at,
               const std::function<void(const JsonValue&, const std::string&)>& inner = {}) {
    const JsonValue* list = json.Find(name);
    if (!list || !list->IsArray()) return;
    for (std::size_t i = 0; i < list->Size(); ++i) {
        const std::string here = fmt::format("{}{}{}[{}]", at, at.empty() ? "" : ".", name, i);
        CheckMembers<T>(list->Items()[i], path, here);
        if (inner) inner(list->Items()[i], here);
    }
}

// A pose left out is passed over here; RoomChecker decides whether it is required, by asking for
// its Position.
void CheckPoseMembers(const JsonValue& json, std::string_view name, const std::string& path,
                      const std::string& at) {
    if (const JsonValue* pose = json.Find(name))
        CheckMembers<RoomPose>(*pose, path, at.empty() ? std::string(name) : at + "." + std::string(name));
}

void CheckAllMembers(const JsonValue& root, const std::string& path) {
    CheckMembers<RoomDefinition>(root, path, "");
    for (const char* pose : {"CameraView", "PlayerPosition", "PhotoPose"})
        CheckPoseMembers(root, pose, path, "");
    CheckEach<RoomPropPlacement>(root, "Props", path, "");
    CheckEach<RoomUpgrade>(root, "Upgrades", path, "", [&](const JsonValue& upgrade, const std::string& at) {
        CheckEach<RoomPropPlacement>(upgrade, "Show", path, at);
        CheckEach<RoomPropPlacement>(upgrade, "Replace", path, at);
        CheckPoseMembers(upgrade, "Zoom", path, at);
        CheckEach<RoomStyle>(upgrade, "Styles", path, at,
                             [&](const JsonValue& style, const std::string& here) {
                                 CheckEach<RoomPropPlacement>(style, "Show", path, here);
                             });
    });
}

/// The checks that need the whole record read.
class RoomChecker {
public:
    RoomChecker(const RoomDefinition& room, const PropLibrary& props, std::string path)
        : room_(room), props_(props), path_(std::move(path)) {}

    // Cycles must come after the upgrades: it uses each prerequisite as an index, and Upgrade has
    // by then rejected those out of range. Names pile up in names_ along the way, so a second Run
    // on the same checker would report them as used twice.
    void Run() {
        if (room_.Id.empty()) Fail("Id", "is empty");
        if (room_.Model.empty()) Fail("Model", "names no character model");
        // The count is tested first, so the two indexed reads happen only when both lengths exist.
        if (room_.Size.size() != 2 || room_.Size[0] <= 0.5f || room_.Size[1] <= 0.5f)
            Fail("Size", "must be two lengths over 0.5 metres");
        if (room_.WallHeight <= 0.5f) Fail("WallHeight", "must be over 0.5 metres");
        Palette(room_.Palette, "Palette");
        if (room_.Floor.empty()) Fail("Floor", "needs one shade or more");
        for (std::size_t i = 0; i < room_.Floor.size(); ++i)
            Colour(room_.Floor[i], fmt::format("Floor[{}]", i));
        if (room_.Walls.size() != 2)
            Fail("Walls", "must be two colours, the back wall's and the left wall's");
        for (std::size_t i = 0; i < room_.Walls.size(); ++i)
            Colour(room_.Walls[i], fmt::format("Walls[{}]", i));
        Colour(room_.Skirting, "Skirting");
        Pose(room_.CameraView, "CameraView");
        Pose(room_.PlayerPosition, "PlayerPosition");
        Pose(room_.PhotoPose, "PhotoPose");
        if (!room_.PlayerViewOffset.empty()) Vec3(room_.PlayerViewOffset, "PlayerViewOffset");
        if (room_.ShadowDistance < 0.5f) Fail("ShadowDistance", "must be 0.5 metres or more");
        if (room_.FOV <= 1.0f || room_.FOV >= 179.0f) Fail("FOV", "must be between 1 and 179 degrees");
        Placements(room_.Props, "Props", true);
        for (std::size_t i = 0; i < room_.Upgrades.size(); ++i)
            Upgrade(room_.Upgrades[i], fmt::format("Upgrades[{}]", i));
        Cycles();
    }

private:
    [[noreturn]] void Fail(const std::string& field, const std::string& reason) const {
        design_file::Fail(path_, field, reason);
    }

    void Colour(const std::string& text, const std::string& field) const {
        if (!PropPalette::ParseHex(text)) Fail(field, "must be a colour \"#rrggbb\", not \"" + text + "\"");
    }

    void Palette(const std::map<std::string, std::string>& palette, const std::string& field) const {
        for (const auto& [slot, colour] : palette) {
            if (!PropPalette::IsSlot(slot)) Fail(field + "." + slot, "is not a palette slot");
            Colour(colour, field + "." + slot);
        }
    }

    void Vec3(const std::vector<float>& v, const std::string& field) const {
        if (v.size() != 3) Fail(field, "must be three numbers");
    }

    // Position is required; Rotation and LookAt may be empty but must be three numbers when given.
    // A LookAt equal to the position would leave no direction to face.
    void Pose(const RoomPose& pose, const std::string& field) const {
        Vec3(pose.Position, field + ".Position");
        if (!pose.Rotation.empty()) Vec3(pose.Rotation, field + ".Rotation");
        if (!pose.LookAt.empty()) {
            Vec3(pose.LookAt, field + ".LookAt");
            if (pose.LookAt == pose.Position) Fail(field + ".LookAt", "is the pose's own position");
        }
    }

    /// `named`: the placements become objects of their own, whose names must be unique.
    void Placements(const std::vector<RoomPropPlacement>& list, const std::string& field, bool named) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const RoomPropPlacement& placed = list[i];
            const std::string at = fmt::format("{}[{}]", field, i);
            if (!props_.Has(placed.Prop))
                Fail(at + ".Prop", "\"" + placed.Prop + "\" is not a prop of the library");
            if (placed.Position.empty()) Fail(at + ".Position", "is missing");
            Vec3(placed.Position, at + ".Position");
            if (placed.Scale <= 0.0f) Fail(at + ".Scale", "must be above 0");
            if (named && !placed.Name.empty()) Name(placed.Name, at + ".Name");
        }
    }

    // One set serves named room props, upgrade objects and style keys, so none may repeat
    // another's name within the room. `insert` returns false in `second` when the name is there
    // already. Upgrade and style names repeated between rooms are caught by room_rules::Check.
    void Name(const std::string& name, const std::string& field) {
        if (!names_.insert(name).second) Fail(field, "\"" + name + "\" is used twice in the room");
    }

    void Upgrade(const RoomUpgrade& upgrade, const std::string& at) {
        if (upgrade.Object.empty()) Fail(at + ".Object", "is empty");
        Name(upgrade.Object, at + ".Object");
        if (upgrade.Name.empty()) Fail(at + ".Name", "is empty");
        if (upgrade.Description.empty()) Fail(at + ".Description", "is empty");
        Vec3(upgrade.Position, at + ".Position");
        if (upgrade.Show.empty()) Fail(at + ".Show", "shows nothing");
        Placements(upgrade.Show, at + ".Show", false);
        Placements(upgrade.Replace, at + ".Replace", false);
        if (!upgrade.TagPos.empty()) Vec3(upgrade.TagPos, at + ".TagPos");
        if (upgrade.Zoom) Pose(*upgrade.Zoom, at + ".Zoom");
        if (upgrade.Cost < 0) Fail(at + ".Cost", "is below 0");
        for (std::size_t p = 0; p < upgrade.PreReqs.size(); ++p) {
            const int place = upgrade.PreReqs[p];
            const std::string field = fmt::format("{}.PreReqs[{}]", at, p);
            // With 8 upgrades, 0 to 7 pass while -1 and 8 fail. Cycles and the comparison below
            // index with this value and do no range test of their own.
            if (place < 0 || place >= static_cast<int>(room_.Upgrades.size()))
                Fail(field, fmt::format("{} is not a place in the room's upgrades", place));
            // Compares addresses, which works because `upgrade` is a reference to the element of
            // room_.Upgrades itself; with a copy passed in, the test would never match.
            if (&room_.Upgrades[static_cast<std::size_t>(place)] == &upgrade)
                Fail(field, "the upgrade needs itself and could never be bought");
        }
        if (upgrade.Dialog) {
            if (upgrade.Dialog->dialog.empty()) Fail(at + ".Dialog.dialog", "has no entry");
            for (std::size_t e = 0; e < upgrade.Dialog->dialog.size(); ++e) {
                const DialogInfo& entry = upgrade.Dialog->dialog[e];
                const std::string field = fmt::format("{}.Dialog.dialog[{}]", at, e);
                if (static_cast<int>(entry.scene) < 0 || static_cast<int>(entry.scene) > 4)
                    Fail(field + ".scene", "is not a set of the game");
                if (entry.position != DialogInfo::Position::Bottom &&
                    entry.position != DialogInfo::Position::Top)
                    Fail(field + ".position", "must be 0 (bottom) or 1 (top)");
                if (entry.sentences.empty()) Fail(field + ".sentences", "an entry has sentences");
            }
        }
        Styles(upgrade, at);
    }

    void Styles(const RoomUpgrade& upgrade, const std::string& at) {
        if (upgrade.Styles.empty()) return;
        if (upgrade.Styles.size() != 2) Fail(at + ".Styles", "must be two, one for a video and one for gems");
        int videos = 0;
        for (std::size_t s = 0; s < upgrade.Styles.size(); ++s) {
            const RoomStyle& style = upgrade.Styles[s];
            const std::string field = fmt::format("{}.Styles[{}]", at, s);
            if (style.SaveName.empty()) Fail(field + ".SaveName", "is empty");
            Name(style.SaveName, field + ".SaveName");
            if (style.Type != 0 && style.Type != 1) Fail(field + ".Type", "must be 0 (video) or 1 (gems)");
            if (style.Type == 0) ++videos;
            if (style.Type == 1 && style.Gems <= 0) Fail(field + ".Gems", "a gem style needs a price");
            if (style.Type == 0 && style.Gems != 0) Fail(field + ".Gems", "a video style costs no gems");
            if (style.Palette.empty() && style.Show.empty())
                Fail(field, "looks like the base: give it a Palette or props of its own");
            Palette(style.Palette, field + ".Palette");
            Placements(style.Show, field + ".Show", false);
        }
        // With exactly two entries, each of Type 0 or 1, counting the videos is enough: 0 means
        // two gem styles, 2 means two video styles, and 1 leaves one of each.
        if (videos != 1) Fail(at + ".Styles", "must be one video style and one gem style");
    }

    // Walks depth first along the prerequisites. Meeting an upgrade still on the current path
    // means a circle: if 0 needs 1, 1 needs 2 and 2 needs 0, visit(0) marks all three as 1, and
    // from upgrade 2 the next one, 0, is still 1, so the failure names Upgrades[2].PreReqs and
    // upgrade 0. None of the three could ever be bought first.
    void Cycles() const {
        // 0 unvisited, 1 on the current path, 2 done.
        std::vector<int> state(room_.Upgrades.size(), 0);
        std::function<void(std::size_t)> visit = [&](std::size_t i) {
            state[i] = 1;
            for (int next : room_.Upgrades[i].PreReqs) {
                // Upgrade has refused negative places already, so the cast cannot wrap to a huge
                // index.
                const auto n = static_cast<std::size_t>(next);
                if (state[n] == 1)
                    Fail(fmt::format("Upgrades[{}].PreReqs", i),
                         fmt::format("the prerequisites go round in a circle through upgrade {}", next));
                if (state[n] == 0) visit(n);
            }
            // Marked as done, so that a shared prerequisite is not taken for a circle: when 3
            // needs 1 and 2, and both need 0, the way through 2 finds 0 done and moves on.
            state[i] = 2;
        };
        // One walk covers only what its start depends on, so each upgrade not reached yet starts
        // another.
        for (std::size_t i = 0; i < state.size(); ++i)
            if (state[i] == 0) visit(i);
    }

    const RoomDefinition& room_;
    const PropLibrary& props_;
    std::string path_;
    std::set<std::string> names_;
};

}  // namespace

// `text` serves both the record and the member check, so both see the same content. The record is
// read first: a value of the wrong kind is reported there, which is why the member check may pass
// over it.
RoomDefinition ReadRoom(const std::filesystem::path& file, const PropLibrary& props) {
    const std::string path = file.string();
    const std::string text = design_file::ReadText(file);
    RoomDefinition room = design_file::Read<RoomDefinition>(text, path);
    if (const auto json = JsonValue::Parse(text)) CheckAllMembers(*json, path);
    RoomChecker(room, props, path).Run();
    return room;
}

}  // namespace nest
