#pragma once

namespace nest {

class Object;
class UIViewFlashback;

/// Builds the flashback screen under the UI root, closed: a ribbon naming the visit, the red
/// close button that ends it, and the change-decor button above it.
UIViewFlashback& BuildUIViewFlashback(Object& uiRoot);

}  // namespace nest
