#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class Button;
class Text;

/// The card the row shows while no main task is open: the next age, and a way home to renovate.
class TaskUIPreview : public Component {
public:
    Handle<Text> AgeText;
    Handle<Text> DescriptionText;
    Handle<Button> ShowButton;

    /// Shows the card for the next level's age; `age` ≤ 0: there is no next level.
    void Show(int age);
    /// Goes home, and opens the age-up when the room is finished.
    void Close();

protected:
    void Start() override;
};

}  // namespace nest
