/*
 * Keeps the character of the current room under the holder, and beside it a second model while a
 * flashback lasts. SpawnModel and Flashback each get a model from the character library, and
 * TakeParts then points `animControl` and `Expressions` at the one on show. `FlashbackPlayer`
 * decides which that is: while it is set, a newly spawned `Player` stays hidden until
 * ExitFlashback brings it forward.
 */
#include "home/character/player_holder.h"

#include "engine/core/transform.h"
#include "foundation/scenes/scene_controller.h"
#include "home/character/animation_control.h"
#include "home/character/character_library.h"
#include "home/character/facial_expressions.h"
#include "home/rooms/room_settings.h"
#include "home/sets/home_set.h"

namespace nest {

HomeSet* PlayerHolder::Home() const {
    // The holder stands in the home set; a scene built otherwise still has the scene controller's.
    if (auto* home = GetObject().GetComponentInParent<HomeSet>()) return home;
    if (auto* scenes = SceneController::Registered()) return scenes->HomeSet.Get();
    return nullptr;
}

RoomSettings* PlayerHolder::CurrentRoom() const {
    HomeSet* home = Home();
    return home ? home->CurrentRoom.Get() : nullptr;
}

void PlayerHolder::Start() {
    // Must come before the first spawn: SpawnModel may call SetPosition, which overwrites the
    // view's local position with this value plus the room's offset.
    if (PlayerView) OrgPlayerViewPos = PlayerView->localPosition;
    SpawnModel();
}

void PlayerHolder::SpawnModel(std::string_view overwriteModel) {
    RoomSettings* room = CurrentRoom();
    if (!room) {
        LogWarning("PlayerHolder: no room is shown, so there is no character to spawn");
        return;
    }
    if (Player) Destroy(*Player);
    Player.Reset();
    if (room->PlayerPosition) SetPosition(*room->PlayerPosition, room->PlayerViewOffset);
    const std::string model = overwriteModel.empty() ? room->Model : std::string(overwriteModel);
    Player = CharacterLibrary::Of(GetApp()).Spawn(model, GetObject());
    // During a flashback the visited age stays in front until it ends.
    if (Player && FlashbackPlayer) Player->SetActive(false);
    // While a flashback is on, the animator and face stay those of the flashback model;
    // ExitFlashback takes the new player's.
    if (!FlashbackPlayer) TakeParts(Player.Get());
}

void PlayerHolder::LoadNewRoomModel() {
    SpawnModel();
}

void PlayerHolder::SetPosition(const Transform& newPos, glm::vec3 offset) {
    Transform& holder = GetTransform();
    holder.SetPosition(newPos.Position());
    holder.SetRotation(newPos.Rotation());
    // The offset is added to the authored position, not the present one, so repeated calls do not
    // add up: authored z 1.9 with offset 0.3 gives 2.2 each time.
    if (PlayerView) PlayerView->localPosition = OrgPlayerViewPos + offset;
}

void PlayerHolder::Flashback() {
    HomeSet* home = Home();
    RoomSettings* room = home ? home->FlashbackRoom.Get() : nullptr;
    if (!room) {
        LogWarning("PlayerHolder: no flashback room is shown");
        return;
    }
    // Hidden rather than destroyed, so that ExitFlashback can show the same copy again, with any
    // swapped model kept.
    if (Player) Player->SetActive(false);
    if (FlashbackPlayer) Destroy(*FlashbackPlayer);
    FlashbackPlayer = CharacterLibrary::Of(GetApp()).Spawn(room->Model, GetObject());
    TakeParts(FlashbackPlayer.Get());
}

void PlayerHolder::ExitFlashback() {
    if (FlashbackPlayer) Destroy(*FlashbackPlayer);
    FlashbackPlayer.Reset();
    if (Player) Player->SetActive(true);
    TakeParts(Player.Get());
}

void PlayerHolder::PlayFidget() {
    if (animControl) animControl->PlayFidget();
}

// A null model clears both handles, and PlayFidget then does nothing.
void PlayerHolder::TakeParts(Object* model) {
    animControl = model ? model->GetComponent<AnimationControl>() : nullptr;
    Expressions = model ? model->GetComponent<FacialExpressions>() : nullptr;
}

}  // namespace nest
