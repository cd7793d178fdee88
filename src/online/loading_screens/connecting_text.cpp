/*
 * Runs a status line whose dots advance on a timer: SetString only stores the text, and Animate
 * picks it up at its next step.
 */
#include "online/loading_screens/connecting_text.h"

#include "engine/ui/text.h"
#include "engine/ui/text_case.h"

namespace nest {

void ConnectingText::SetString(const std::string& newMessage) {
    _stringToShow = ToUpper(newMessage);
}

void ConnectingText::Start() {
    SetString(kConnecting);
    Show(_stringToShow);
    if (!stopped_) animation_ = StartRoutine(Animate());
}

void ConnectingText::OnDisable() {
    // Once stopped the dots stay still, even when the line is shown again.
    stopped_ = true;
    if (animation_.Running()) StopRoutine(animation_);
}

// Endless until OnDisable stops it; with wait at 0.4 the four steps repeat every 1.6 seconds, the
// last one without dots.
Routine<> ConnectingText::Animate() {
    for (;;) {
        for (const char* dots : {".", "..", "...", ""}) {
            co_await Seconds(wait);
            Show(_stringToShow + dots);
        }
    }
}

void ConnectingText::Show(const std::string& line) {
    Text->text = line;
    if (TextShadow) TextShadow->text = line;
}

}  // namespace nest
