#pragma once

namespace nest {

class Object;
class ObjectPooler;
class UIViewTop;

/// Builds the top bar under the UI root: the energy, star and gem counters in a band at the top of the
/// safe area, with the energy refill button, the shop buttons and the energy countdown.
UIViewTop& BuildUIViewTop(Object& uiRoot);
/// Adds the pools of flying icons ("MoveToUI") and floating messages ("PopupText") to the UI pool,
/// before it wakes. Their copies sit on `canvasRoot`'s own canvas, drawn above every screen.
void AddTopBarPools(ObjectPooler& uiPool, Object& uiRoot);

}  // namespace nest
