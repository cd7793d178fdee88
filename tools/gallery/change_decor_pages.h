#pragma once

namespace nest {

class Scene;

/// The main scene in a room whose styled upgrades are bought, in change-decor mode: a brush tag
/// over each of them.
void BuildChangeDecorPage(Scene& scene);
/// The home with a finger held on the change-decor button, its bar half full under the finger.
void BuildChangeDecorHoldPage(Scene& scene);
/// The home once the pointing finger invites the player to hold the change-decor button.
void BuildChangeDecorHintPage(Scene& scene);

}  // namespace nest
