#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace nest {

/// One pointer change, in window pixels with y down. Mouse and touch look alike; touch ids are >= 1.
struct PointerEvent {
    enum class Type { Down, Move, Up, Cancel };
    Type type = Type::Down;
    int id = 0;
    glm::vec2 position{0, 0};
};

enum class Key { Backspace, Delete, Enter, Escape, Left, Right, Home, End, Tab };

/// This frame's input, filled by the window or the driver and read by the event system.
class Input {
public:
    std::vector<PointerEvent> pointerEvents;
    std::vector<Key> keys;
    std::string text;  // typed text, UTF-8

    glm::vec2 PointerPosition() const { return pointer_; }
    bool PointerHeld() const { return held_; }

    void Push(PointerEvent e) {
        pointer_ = e.position;
        if (e.type == PointerEvent::Type::Down) held_ = true;
        if (e.type == PointerEvent::Type::Up || e.type == PointerEvent::Type::Cancel) held_ = false;
        pointerEvents.push_back(e);
    }
    /// The pointer moved with no button held: updates the position without an event.
    void MovePointer(glm::vec2 position) { pointer_ = position; }
    void ClearFrame() {
        pointerEvents.clear();
        keys.clear();
        text.clear();
    }

private:
    glm::vec2 pointer_{0, 0};
    bool held_ = false;
};

}  // namespace nest
