#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/record.h"
#include "foundation/dialogs/dialog_data.h"
#include "foundation/records/merge_type.h"
#include "foundation/records/vacation_goal_prereq_category.h"

namespace nest {

/// A camera or character placement in room space. `LookAt` wins over `Rotation`, which wins over `Turn`.
struct RoomPose {
    std::vector<float> Position;
    /// Euler angles in degrees, turned about x, then y, then z.
    std::vector<float> Rotation;
    /// A point to face; the pose keeps its head up.
    std::vector<float> LookAt;
    /// Degrees about the up axis.
    float Turn = 0.0f;

    NEST_RECORD(Position, Rotation, LookAt, Turn)
};

/// One prop of the library placed in a room, or inside an upgrade's look.
struct RoomPropPlacement {
    /// The object's name in the live copy; made from the prop's name when empty.
    std::string Name;
    std::string Prop;
    std::vector<float> Position;
    /// Degrees about the up axis.
    float Turn = 0.0f;
    float Scale = 1.0f;

    NEST_RECORD(Name, Prop, Position, Turn, Scale)
};

/// An alternative look of an upgrade: the same props in other colours, or other props.
struct RoomStyle {
    std::string SaveName;
    /// 0: unlocked by a video, 1: bought with gems.
    int Type = 0;
    int Gems = 0;
    /// Palette slots this look paints differently from the room.
    std::map<std::string, std::string> Palette;
    /// Its own props; empty: the base look's props.
    std::vector<RoomPropPlacement> Show;

    NEST_RECORD(SaveName, Type, Gems, Palette, Show)
};

/// The play that opens a vacation upgrade for purchase: merges of one kind and level, energy spent,
/// tasks completed or bubbles opened, counted on the main board.
struct RoomGoal {
    /// Names the goal in the log.
    std::string requirementName;
    float amount = 0;
    VacationGoalPrereqCategory prereqCategory = VacationGoalPrereqCategory::None;
    /// For `MergeItem` only: the kind and the 0-based level merged.
    MergeType mergeType = MergeType::CoolerItem;
    int level = 0;

    NEST_RECORD(requirementName, amount, prereqCategory, mergeType, level)
};

/// One renovation upgrade: where it stands, what it shows and replaces, what it costs and needs.
struct RoomUpgrade {
    /// The upgrade object's name: the base look's key in the decor saves, unique across all rooms.
    std::string Object;
    std::string Name;
    std::string Description;
    /// Where the look stands (it pops about this point) and how it is turned.
    std::vector<float> Position;
    float Turn = 0.0f;
    /// The look, its props placed about `Position`.
    std::vector<RoomPropPlacement> Show;
    /// The shabby things shown until it is bought, in room space.
    std::vector<RoomPropPlacement> Replace;
    /// Room point the floating tag is drawn over; empty: just above the look's top.
    std::vector<float> TagPos;
    /// Camera pose of the purchase panel; none: no zoom.
    std::optional<RoomPose> Zoom;
    std::vector<int> PreReqs;
    int Cost = 0;
    bool NoSmokeOnShow = false;
    bool IgnoreFlashbackAnimate = false;
    std::shared_ptr<DialogData> Dialog;
    std::vector<RoomStyle> Styles;
    /// The model of the character library the character wears once this is bought, until the next
    /// age; empty: no change of clothes.
    std::string Outfit;
    /// The vacation home's upgrades only (where `Cost` is in gems): the play that opens it.
    std::optional<RoomGoal> Goal;

    NEST_RECORD(Object, Name, Description, Position, Turn, Show, Replace, TagPos, Zoom, PreReqs, Cost,
                NoSmokeOnShow, IgnoreFlashbackAnimate, Dialog, Styles, Outfit, Goal)
};

/// A room as authored in `rooms/room_<index>.json`: the shell, its props and its upgrades in the order
/// the saves count them. The floor runs from the corner at the origin along +x and +z; the two walls
/// stand on x = 0 and z = 0, and the two toward the camera are cut away.
struct RoomDefinition {
    std::string Id;
    /// The character of this age, a model of the character library.
    std::string Model;
    /// Floor width along x and depth along z, in metres.
    std::vector<float> Size;
    float WallHeight = 2.5f;
    /// "#rrggbb" per prop palette slot; slots left out keep the library's defaults.
    std::map<std::string, std::string> Palette;
    /// Floorboard shades, laid in turn.
    std::vector<std::string> Floor;
    /// The back wall (z = 0) and the left wall (x = 0).
    std::vector<std::string> Walls;
    std::string Skirting;
    RoomPose CameraView;
    RoomPose PlayerPosition;
    std::vector<float> PlayerViewOffset;
    float ShadowDistance = 10.0f;
    float FOV = 60.0f;
    /// The square photo of the finished room.
    RoomPose PhotoPose;
    /// Always there, whatever is bought.
    std::vector<RoomPropPlacement> Props;
    std::vector<RoomUpgrade> Upgrades;

    NEST_RECORD(Id, Model, Size, WallHeight, Palette, Floor, Walls, Skirting, CameraView, PlayerPosition,
                PlayerViewOffset, ShadowDistance, FOV, PhotoPose, Props, Upgrades)
};

}  // namespace nest
