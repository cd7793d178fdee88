#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace nest {

class Transform;
class UpgradeData;

/// The root of a room's live copy: its camera and character placements, its upgrades in their
/// authored order and how it is lit. The position in `Upgrades` is the upgrade's id in every save.
class RoomSettings : public Component {
public:
    /// The room's name; analytics report it as the decoration type.
    std::string Id;
    /// Camera pose of the room view.
    Handle<Transform> CameraView;
    /// Where the character stands and which way it faces.
    Handle<Transform> PlayerPosition;
    /// The character of this age: a model of the character library.
    std::string Model;
    /// Added to the character close-up point when the model is spawned.
    glm::vec3 PlayerViewOffset{0.0f};
    std::vector<Handle<UpgradeData>> Upgrades;
    float ShadowDistance = 10.0f;
    /// Vertical field of view in degrees while this room is shown.
    float FOV = 60.0f;
    /// Camera pose of the photo taken when the room is finished.
    Handle<Transform> PhotoPose;

    /// Place of `data` in `Upgrades` (first match); -1 when it is not there.
    int GetPlaceInList(const UpgradeData& data) const;
    /// Rebuilds the room upgrade by upgrade for a visit from the album: closes the home screen, opens
    /// the flashback screen and runs the rebuild on this room, behind the iris.
    void Flashback();

private:
    Routine<> FlashbackRoutine();
};

}  // namespace nest
