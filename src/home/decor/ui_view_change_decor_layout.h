#pragma once

namespace nest {

class Object;
class ObjectPooler;
class UIViewChangeDecor;

/// Builds the change-decor screen under the UI root, closed: the layer of change tags over the room,
/// a row under the top bar with the tags button, the title ribbon and the close button, and the
/// screen's own style panel over the top bar.
UIViewChangeDecor& BuildUIViewChangeDecor(Object& uiRoot);

/// Adds the "ChangeTag" ring to the UI pool, before it wakes; the copies live under `container`
/// (the screen's layer of change tags).
void AddChangeTagPool(ObjectPooler& uiPool, Object& container);

}  // namespace nest
