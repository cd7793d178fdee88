#pragma once

namespace nest {

class Object;
class UIViewDebug;

/// Builds the debug screen under the UI root, closed: the password panel, the unlocked panel with
/// its diagnostics, cheat buttons and room list; the invisible button in the home screen's
/// lower-left corner that opens it; and the shared canvas over everything that the debug hand is
/// made under.
UIViewDebug& BuildUIViewDebug(Object& uiRoot);

}  // namespace nest
