#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"

namespace nest {

class App;
class Mesh;

/// Pictures of props for upgrade and style icons: the prop alone, seen from above its front
/// right, filling a square on a transparent background.
class PropIcon {
public:
    /// A sun from the upper left behind the viewer, so that the prop's front is lit.
    static Lighting IconLighting();
    /// The three-quarter view that fits `mesh` into a square picture with a small margin.
    static CameraView Frame(const Mesh& mesh);
    /// Straight RGBA of `size` x `size` pixels. Needs the app's renderer.
    static Bitmap Render(App& app, const Mesh& mesh, int size, const Lighting& lighting = IconLighting());
};

}  // namespace nest
