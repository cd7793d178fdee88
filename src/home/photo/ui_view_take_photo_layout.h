#pragma once

namespace nest {

class Object;
class TakePhoto;

/// Builds the photo screen under the UI root, closed, with its live-view camera, and the capture
/// camera with its `TakePhoto`, which it returns.
TakePhoto& BuildUIViewTakePhoto(Object& uiRoot);

}  // namespace nest
