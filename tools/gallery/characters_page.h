#pragma once

namespace nest {

class Scene;

/// The character library: the four ages and the dress-up outfits side by side on a lit floor,
/// and beneath them the seven faces on the child's head.
void BuildCharactersPage(Scene& scene);

}  // namespace nest
