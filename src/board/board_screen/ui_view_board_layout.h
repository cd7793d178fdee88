#pragma once

namespace nest {

class Camera;
class Object;
class StorageController;
class UIViewBoard;

/// Builds the board screen under the UI root: the strip where the task cards go with the home and
/// shop buttons, and under the board the item panel, the reward stack's button and the storage
/// button. The scene's storage, when it has one, shows its messages at the storage button.
UIViewBoard& BuildUIViewBoard(Object& uiRoot);

/// Builds, after the board screen, the storage pop-up (which drives the board screen's storage
/// button), the merge-chain view and the shop under the UI root.
void BuildBoardPopups(Object& uiRoot);

/// The drop target for storage in the board's world, kept under the board screen's storage button (built
/// under `uiRoot`) as seen through `boardCamera`; storage shows its messages at that button.
void BuildStorageDropTarget(Object& uiRoot, StorageController& storage, Camera& boardCamera);

}  // namespace nest
