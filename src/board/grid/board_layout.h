#pragma once

namespace nest {

class Board;
class Camera;
class Scene;
struct Sprite;

/// The object layers of the board's world: everything drawn on the board is on one of them, so that
/// only the board set's camera sees it. Tiles are on "Merge", which the drop search queries.
inline constexpr const char* kBoardLayer = "Board";
inline constexpr const char* kMergeLayer = "Merge";

/// Sorting layers of the board's drawings, drawn in this order: tiles and frame, then the selection
/// marker and the glows, then the pieces (shadow, picture, overlays and badges by sorting order),
/// then whatever floats over the pieces (feed requests, effects). A dragged piece is lifted by
/// `kDragLift` layers, over everything else on the board.
inline constexpr int kTileSortingLayer = 0;
inline constexpr int kMarkerSortingLayer = 1;
inline constexpr int kPieceSortingLayer = 2;
inline constexpr int kOverPieceSortingLayer = 3;
inline constexpr int kDragLift = 3;

/// Sorting orders within `kPieceSortingLayer`: the shadow, the picture, the picture inside a bubble,
/// then the lock overlays and the task marks; the kinds' badges come above these.
inline constexpr int kShadowOrder = 0;
inline constexpr int kBubblePictureOrder = 5;
inline constexpr int kOverlayOrder = 6;

/// The sorting order of a piece's picture: pieces never overlap on the board, so pictures are drawn
/// grouped by the atlas page they sit on, and a full board costs a draw call per page rather than
/// one at every change of page from tile to tile. Between `kShadowOrder` and `kBubblePictureOrder`.
int PieceIconOrder(const Sprite& sprite);

/// Makes the board of the main scene at the scene's root (so that it starts whichever set shows):
/// the `Board` with its tile template and sprites, frame, selection marker, glows, free-tile search,
/// filler and piece pools, and the clouds of the start layout. Fits `boardCamera` to the band between
/// the board screen's bars and keeps the board out of `homeCamera`'s view.
Board& BuildBoard(Scene& scene, Camera& boardCamera, Camera* homeCamera);

/// The mask of the board's two layers.
unsigned BoardLayerMask();

}  // namespace nest
