#pragma once

namespace nest {

class Object;
class UIViewDialog;

/// Builds the story dialog's screen under the UI root: a speech card with the narrator's badge,
/// the sentence and the tap-to-continue hint, and a transparent button over the whole screen that
/// takes the taps. Closed until a dialog plays.
UIViewDialog& BuildUIViewDialog(Object& uiRoot);

}  // namespace nest
