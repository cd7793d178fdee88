#pragma once

#include <string>
#include <vector>

namespace nest {

class Scene;

/// The character library: the four ages and the dress-up outfits side by side on a lit floor,
/// and beneath them the seven faces on the child's head.
void BuildCharactersPage(Scene& scene);
/// Older models of the library, each on a lit stage of its own, seen whole from the front.
void BuildLineUpPage(Scene& scene, const std::vector<std::string>& models);

}  // namespace nest
