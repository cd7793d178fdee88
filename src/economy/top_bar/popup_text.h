#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace nest {

class CanvasGroup;
class Text;

/// A pooled floating message that rises from a screen point and fades away.
class PopupText : public Component {
public:
    static constexpr const char* kPoolTag = "PopupText";

    Handle<nest::Text> Text;
    Handle<CanvasGroup> Group;

    /// Shows `message` at `position` (canvas point); the copy returns to its pool when it has faded.
    void ShowMessage(const std::string& message, glm::vec3 position);
    /// Takes a copy from the UI pool and shows the message; does nothing without a pool.
    static void Spawn(const std::string& message, glm::vec3 position);

private:
    static Routine<> Animate(Handle<PopupText> self, glm::vec3 position);
};

}  // namespace nest
