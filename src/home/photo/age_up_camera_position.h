#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/tween/tween_ref.h"

namespace nest {

/// Places its camera at a room's photo pose (`RoomSettings.PhotoPose`), one per age room index,
/// and while the camera is active lets it drift slowly back and forth.
class AgeUpCameraPosition : public Component {
public:
    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    /// The drift: this far on each axis and back, each way taking `kDriftSeconds`.
    static constexpr float kDriftDistance = 0.1f;
    static constexpr float kDriftSeconds = 2.0f;

    /// The pose of each room index met so far, read from the room's live copy when it is the one
    /// shown, else from a copy of its template built for the moment.
    std::vector<std::optional<Pose>> camPositions;

    /// Moves the camera to the pose of room `index`; with no such room, logs an error and leaves it.
    void SetCamPosition(int index);
    /// Gives its camera the home camera's lens, background and layers, drawn over the home camera.
    void MatchHomeCamera();
    /// The photo pose of room `index`; nothing when there is no such room or it has no pose.
    std::optional<Pose> GetPose(int index);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    TweenRef drift_;
};

}  // namespace nest
