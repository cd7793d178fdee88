#pragma once

namespace nest {

class Object;
class PlayerHolder;

/// Makes the character's anchor under the home set: the holder and its close-up camera point
/// `PlayerView`, in front of the character at the height of a two-year-old's face, looking at it.
PlayerHolder& BuildPlayerHolder(Object& homeSet);

}  // namespace nest
