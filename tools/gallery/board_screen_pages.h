#pragma once

namespace nest {

class Scene;

/// The board screen in the game's own main scene, with the item panel describing a few kinds of
/// selection, the storage view and the merge-chain view.
void BuildBoardScreenPage(Scene& scene);
void BuildItemPanelGeneratorPage(Scene& scene);
void BuildItemPanelBubblePage(Scene& scene);
void BuildItemPanelChestPage(Scene& scene);
void BuildItemPanelSoldPage(Scene& scene);
void BuildStoragePage(Scene& scene);
void BuildMergeInfoPage(Scene& scene);

}  // namespace nest
