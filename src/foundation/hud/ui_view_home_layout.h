#pragma once

namespace nest {

class Object;
class UIViewHome;

/// Builds the home screen under the UI root: the big button to the board.
UIViewHome& BuildUIViewHome(Object& uiRoot);

}  // namespace nest
