#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/tween/tween_ref.h"
#include "home/sets/set.h"

namespace nest {

class PerfectFOV;
class RoomSettings;
class RoomTemplate;
class Transform;
class VacationUpgradeData;

/// The vacation home: its room, seen by its own camera, with the character in her current age's
/// model. The room is built on the first visit; the place in `vacationUpgrades` is each upgrade's
/// identity in the save.
class VacationSet : public Set {
public:
    /// The room file within the content folder.
    static constexpr const char* kRoomFile = "vacation/room.json";

    Event<> OnCameraMoveCompleted;
    /// The room's live copy; its `CameraView` is the room view.
    Handle<RoomSettings> currentRoom;
    std::vector<Handle<VacationUpgradeData>> vacationUpgrades;
    /// The character, standing at the room's character place, and her close-up pose.
    Handle<Object> Player;
    Handle<Transform> PlayerView;
    /// Where the room is read from; empty: the content folder's `kRoomFile`.
    std::filesystem::path roomFile;

    /// Opens the set with the visit screen over it; the album closes and the camera stands at the room
    /// view.
    void Open() override;
    /// Builds the room's live copy once; false when there is no room to build.
    bool LoadRoom();
    /// Place of `data` in `vacationUpgrades`; -1 when it is not there.
    int GetPlaceInList(const VacationUpgradeData& data) const;
    /// Moves the camera over `time` seconds to the room view or to the character's close-up, then
    /// raises `OnCameraMoveCompleted`.
    void SetCameraPosition(bool decorView, float time);
    void PlayFidget();

protected:
    void Awake() override;

private:
    /// Dresses the character as she is at home now, respawning her when her age's model changed.
    void SpawnCharacter();
    void JumpToRoomView();

    std::unique_ptr<RoomTemplate> template_;
    std::string playerModel_;
    Handle<nest::PerfectFOV> perfectFov_;
    TweenRef cameraMove_;
    TweenRef cameraTurn_;
};

}  // namespace nest
