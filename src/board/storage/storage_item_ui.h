#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class Button;
class Image;
struct SavePieceData;

/// One slot of the storage view: the stored piece's picture, a tap takes it out onto the board, and
/// its info button opens the piece's merge chain.
class StorageItemUI : public Component {
public:
    Handle<Button> AddToBoardButton;
    Handle<Button> InfoButton;
    Handle<Image> Icon;
    Handle<Image> InfoIcon;
    std::shared_ptr<SavePieceData> MyPieceData;

    /// Shows `data`, or an empty slot for null.
    void Setup(std::shared_ptr<SavePieceData> data);
    void OnClick();
    void OnInfoClick();

protected:
    void Start() override;
};

}  // namespace nest
