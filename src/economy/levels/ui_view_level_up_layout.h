#pragma once

namespace nest {

class Object;
class TakePhoto;
class UIViewLevelUp;

/// Builds the age-up pop-up under the UI root, closed; `photo` is the camera that photographs the
/// finished room.
UIViewLevelUp& BuildUIViewLevelUp(Object& uiRoot, TakePhoto& photo);

}  // namespace nest
