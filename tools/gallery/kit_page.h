#pragma once

namespace nest {

class Scene;

/// The widget kit's showcase: the top-bar counters over a dimmed scene with a popup, and below it a
/// sheet with every button style, offer and request cards, a switch, a badge and the tabs.
void BuildKitPage(Scene& scene);

}  // namespace nest
