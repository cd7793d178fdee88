#pragma once

namespace nest {

class Object;
class UIViewHome;

/// Builds the home screen under the UI root, closed: the age meter at the top-left under the
/// counters, the album and missions buttons on the left edge, the big board button at the foot with
/// its attention marker and the change-decor button beside it, the quest panel, and the container of the tags
/// over the room.
UIViewHome& BuildUIViewHome(Object& uiRoot);

}  // namespace nest
