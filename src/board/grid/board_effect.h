#pragma once

#include "engine/core/component.h"

namespace nest {

/// A pooled burst made of several particle systems below one object: every activation plays them
/// all from the start (also when the pool takes the copy back mid-burst), and the object goes back
/// to sleep once the last particle has died.
class BoardEffect : public Component {
protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace nest
