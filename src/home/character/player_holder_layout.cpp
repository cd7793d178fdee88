#include "home/character/player_holder_layout.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "home/character/player_holder.h"

namespace nest {

namespace {
/// The close-up point in the holder's space (the character faces +z): far enough in front that the
/// whole child stands above a story dialog, looking a little down. Each room's `PlayerViewOffset`
/// moves it for that age.
constexpr glm::vec3 kPlayerViewPosition{0.0f, 0.7f, 1.9f};
constexpr float kPlayerViewPitchDegrees = -8.0f;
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
