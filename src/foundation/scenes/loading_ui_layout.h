#pragma once

namespace nest {

class LoadingUI;
class Scene;

/// Builds a game scene's transition overlay: the iris (a dark cover with a round hole that follows
/// the icon's size), a cover that takes every tap while it shows, and the fade image of scene changes.
LoadingUI& BuildLoadingUI(Scene& scene);

}  // namespace nest
