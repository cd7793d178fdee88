#pragma once

namespace nest {

class App;
class DrawList;

/// The frame's layout pass, before input and before drawing: fits each root canvas to the screen,
/// rebuilds the layouts that need it and writes the objects' positions.
void LayoutCanvases(App& app);

/// Draws every visible canvas of the loaded scenes into `list`, lowest sort order first, each in
/// hierarchy order. Needs no GL context.
void CollectCanvases(App& app, DrawList& list);

}  // namespace nest
