#pragma once

namespace nest {

class Scene;

/// The quest panel open over a furnished room, for a rocking chair on sale.
void BuildQuestPanelPage(Scene& scene);
/// The style panel over the same room after the chair was bought, its three looks side by side.
void BuildStylePanelPage(Scene& scene);

}  // namespace nest
