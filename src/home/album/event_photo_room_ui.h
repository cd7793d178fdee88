#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class Button;
class Text;

/// The Memories entry of the finished event room, shown once the event board has been completed.
class EventPhotoRoomUI : public Component {
public:
    static constexpr const char* kPoolTag = "EventPhotoUI";

    int TaskListId = 1;
    Handle<Text> AgeText;
    Handle<Button> ViewButton;

protected:
    void Start() override;
};

}  // namespace nest
