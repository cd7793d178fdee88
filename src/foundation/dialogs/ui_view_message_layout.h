#pragma once

namespace nest {

class Object;
class UIViewMessage;

/// Builds the message box's screen under the UI root: a popup with its title ribbon and close
/// button, the icon, the message and the yes and no buttons. Closed until a message is shown.
UIViewMessage& BuildUIViewMessage(Object& uiRoot);

}  // namespace nest
