#pragma once

namespace nest {

class Object;
class UIViewEnergyRefill;

/// Builds the energy refill pop-up under the UI root, closed.
UIViewEnergyRefill& BuildUIViewEnergyRefill(Object& uiRoot);

}  // namespace nest
