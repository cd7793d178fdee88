#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class Button;
class Image;
class Object;
class Text;
struct TaskItemTracking;

/// One requirement slot of a task card: the wanted piece's picture, the pieces found so far and a
/// check mark once there are enough.
class MergeObjectUI : public Component {
public:
    Handle<Image> Icon;
    Handle<Text> CountText;
    /// Opens the merge-chain view on the wanted piece.
    Handle<Button> InfoButton;
    Handle<Object> CheckIcon;

    /// Shows the slot for `tracking`, which must outlive it (the card's tracking), and redraws it.
    void Setup(const TaskItemTracking& tracking);
    void Refresh();
    const TaskItemTracking* ItemTracking() const { return itemTracking_; }

protected:
    /// Its card's copy may be handed out anew, which ends every handle to its parts.
    void OnEnable() override;

private:
    const TaskItemTracking* itemTracking_ = nullptr;
};

}  // namespace nest
