#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/kit/progress_bar.h"

namespace nest {

class Button;
class Image;
class Object;
class Text;
class Texture;

/// One age room in the album's Memories list: the finished room's photo, the current room's
/// progress, or a locked card for a room still ahead.
class PhotoRoomUI : public Component {
public:
    static constexpr const char* kPoolTag = "PhotoUI";

    enum class RoomStatusUI { InProgress = 0, Completed = 1, Locked = 2 };

    int TaskListId = 0;
    Handle<Text> AgeText;
    Handle<Object> InProgressPanel;
    Handle<Object> CompletedPanel;
    Handle<Object> LockedPanel;
    /// Shows the loaded photo.
    Handle<Image> CompleteIcon;
    /// Stands in for a photo that cannot be read.
    Handle<Object> TempImage;
    Handle<Text> ProgressText;
    ProgressBar FillImage;
    Handle<Button> ViewButton;
    /// Null until the photo has been read.
    std::shared_ptr<Texture> PhotoLoad;

    void Refresh();
    RoomStatusUI Status() const { return status_; }

protected:
    void Start() override;

private:
    void SetStatus(RoomStatusUI status);
    void Visit();

    RoomStatusUI status_ = RoomStatusUI::Locked;
};

}  // namespace nest
