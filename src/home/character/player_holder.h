#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "foundation/framework/singleton.h"

namespace nest {

class AnimationControl;
class FacialExpressions;
class HomeSet;
class Object;
class RoomSettings;
class Transform;

/// The fixed anchor of the character in the home: carries the model of the current age (or of a
/// dress-up swap, or of the age a flashback visits) and the close-up camera point `PlayerView`.
class PlayerHolder : public Singleton<PlayerHolder> {
public:
    /// The animator of the model now shown.
    Handle<AnimationControl> animControl;
    /// The face of the model now shown.
    Handle<FacialExpressions> Expressions;
    /// The character close-up camera pose, a child of the holder.
    Handle<Transform> PlayerView;
    /// `PlayerView`'s authored local position, taken before the holder's first frame.
    glm::vec3 OrgPlayerViewPos{0.0f};
    /// The model of the current age (or of a swap).
    Handle<Object> Player;
    /// The model of the age a flashback visits, while it lasts.
    Handle<Object> FlashbackPlayer;

    /// Replaces the shown model with a copy of `overwriteModel` (empty: the current room's model)
    /// at the current room's character place.
    void SpawnModel(std::string_view overwriteModel = {});
    void LoadNewRoomModel();
    /// The holder takes the world position and angles of `newPos`; the close-up point moves to its
    /// authored place plus `offset`.
    void SetPosition(const Transform& newPos, glm::vec3 offset);
    /// Hides the current model and shows the model of the flashback room's age.
    void Flashback();
    /// Ends the flashback model and shows the current model again.
    void ExitFlashback();
    void PlayFidget();
    /// The home set's room of the player's age; null when none is shown.
    RoomSettings* CurrentRoom() const;

protected:
    void Start() override;

private:
    HomeSet* Home() const;
    /// The animator and face of `model`.
    void TakeParts(Object* model);
};

}  // namespace nest
