#pragma once

namespace nest {

class Scene;

/// The game-wide screens over a plain backdrop, each opened as the game would open it.
void BuildMessagePage(Scene& scene);
void BuildDialogPage(Scene& scene);
void BuildNetworkErrorPage(Scene& scene);
void BuildUpdatePage(Scene& scene);
void BuildSyncAccountPage(Scene& scene);

}  // namespace nest
