#pragma once

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/tween/tween_ref.h"
#include "home/sets/set.h"

namespace nest {

class PerfectFOV;
class RoomSettings;
class RoomTemplate;
class Transform;

/// The home: one 3-D room at a time under the home camera. Normally the room of the player's age;
/// for a while an earlier room rebuilt for a visit from the album (a flashback) or the seasonal
/// event's room. Every room shown is a live copy of its template, so each load starts as authored.
class HomeSet : public Set {
public:
    using OnCameraMoveCompletedDelegate = Event<>;

    /// Raised when a camera move ends, also one of no length (tutorials wait for it).
    OnCameraMoveCompletedDelegate OnCameraMoveCompleted;
    /// The live copy of the room of the player's age (on the event board: of the board's room).
    Handle<RoomSettings> CurrentRoom;
    /// The live copy of the room visited in a flashback; empty outside one.
    Handle<RoomSettings> FlashbackRoom;
    /// The live copy of the seasonal event's room while it is shown.
    Handle<RoomSettings> SeasonalEventRoom;
    /// True exactly while the seasonal event room is shown.
    bool InEvent = false;
    /// The field-of-view fitter of the home camera, taken from it when the set wakes.
    Handle<nest::PerfectFOV> PerfectFOV;

    /// Opens the set, then the home screen (the seasonal home screen while `InEvent`).
    void Open() override;
    /// Closes the set and the home screen (and the seasonal one while `InEvent`).
    void Close() override;
    /// Makes a live copy of the room of the current age the one shown, binds its upgrades and
    /// jumps the camera to its view. The caller destroys the previous copy first.
    void LoadRoom();
    /// The template `LoadRoom` uses; null when there is none.
    const RoomTemplate* GetRoom();
    /// Moves the camera over `time` seconds to the room view, or to the character close-up.
    void SetCameraPosition(bool decorView, float time);
    /// Moves the camera to a pose over `time` seconds (`rot` in Euler degrees, the shortest way);
    /// raises `OnCameraMoveCompleted` when it arrives. `decorView` has no effect.
    void MoveCamera(glm::vec3 pos, glm::vec3 rot, float time, bool decorView = true);
    /// Sets the camera's vertical field of view through the fitter when it differs.
    void UpdateFov(float amount);
    /// Shows room `id` of an earlier age (or, with `isEvent`, an event room) rebuilt upgrade by
    /// upgrade, under the flashback screen. Refused while a flashback is shown.
    void Flashback(int id, bool isEvent);
    /// Ends a flashback behind the iris and returns to the current room.
    void ExitFlashback();
    /// Enters the seasonal event room behind the iris.
    void SeasonalEvent();
    /// Leaves the seasonal event room behind the iris.
    void ExitSeasonalEventRoom();

protected:
    void Awake() override;

private:
    Routine<> ExitFlashbackRoutine();
    Routine<> SeasonalEventRoutine();
    Routine<> ExitSeasonalEventRoutine();
    /// Camera jump, lighting and field of view of `room`, and the character to its place.
    void ShowRoomView(RoomSettings& room);
    /// Jumps the camera to the pose of `pose`.
    void JumpTo(const Transform& pose);
    RoomSettings& MakeLiveCopy(const RoomTemplate& room);

    RoutineHandle exitFlashback_;
    TweenRef cameraMove_;
    TweenRef cameraTurn_;
};

}  // namespace nest
