#include "home/character/player_holder_layout.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "home/character/player_holder.h"

namespace nest {

namespace {
/// The close-up point in the holder's space (the character faces +z): a metre in front, a little
/// above the face, looking down at it. Each room's `PlayerViewOffset` moves it for that age.
constexpr glm::vec3 kPlayerViewPosition{0.0f, 0.78f, 1.05f};
constexpr float kPlayerViewPitchDegrees = -7.0f;
}  // namespace

PlayerHolder& BuildPlayerHolder(Object& homeSet) {
    Object& object = homeSet.CreateChild("PlayerHolder");
    auto& holder = object.AddComponent<PlayerHolder>();
    Object& view = object.CreateChild("PlayerView");
    view.GetTransform().localPosition = kPlayerViewPosition;
    view.GetTransform().localRotation =
        glm::angleAxis(glm::radians(kPlayerViewPitchDegrees), glm::vec3(1.0f, 0.0f, 0.0f));
    holder.PlayerView = view.GetTransform();
    return holder;
}

}  // namespace nest
