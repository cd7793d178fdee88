#pragma once

#include <vector>

namespace nest {

class Mesh;

/// How open to the sky each vertex of `mesh` is, 1 fully open, lower where the mesh's own
/// triangles within `reach` metres hide it: creases between cushions, the underside of a seat,
/// books deep in a shelf. Deterministic, so a prop comes out the same every time.
std::vector<float> MeasureOcclusion(const Mesh& mesh, float reach);

}  // namespace nest
