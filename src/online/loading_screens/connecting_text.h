#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace nest {

class Text;

/// The loading scene's status line: its message in upper case with dots that come and go.
class ConnectingText : public Component {
public:
    static constexpr const char* kConnecting = "CONNECTING TO SERVER";

    Handle<nest::Text> Text;
    /// Always shows what `Text` shows.
    Handle<nest::Text> TextShadow;
    /// Seconds each step of the dots stays on screen.
    float wait = 0.4f;

    /// Shows `newMessage` in upper case from the animation's next step on.
    void SetString(const std::string& newMessage);
    const std::string& Message() const { return _stringToShow; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    Routine<> Animate();
    void Show(const std::string& line);

    std::string _stringToShow;
    RoutineHandle animation_;
    bool stopped_ = false;
};

}  // namespace nest
