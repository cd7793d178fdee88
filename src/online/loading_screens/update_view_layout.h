#pragma once

namespace nest {

class Object;
class UpdateView;

/// Builds the update prompt under `parent`: a popup with a picture, the offer of 5 gems, the update
/// button and the close button. Hidden until a newer version is announced.
UpdateView& BuildUpdateView(Object& parent);

}  // namespace nest
