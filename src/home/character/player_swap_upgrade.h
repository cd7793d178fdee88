#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace nest {

class UpgradeData;

/// Placed in a room: once `UpgradeToSwap` is bought the character wears another model (an
/// outfit) until the next age replaces it.
class PlayerSwapUpgrade : public Component {
public:
    /// An upgrade of the same room.
    Handle<UpgradeData> UpgradeToSwap;
    /// The model worn once it is bought: a model of the character library.
    std::string ModelToSwap;

    /// Listener of the upgrade purchases: swaps when `data` is `UpgradeToSwap`, then stops listening.
    void SwapModel(UpgradeData& data);

protected:
    void Start() override;

private:
    /// Only the room of the player's age dresses the character; a visited room does not.
    bool InCurrentRoom() const;

    Subscription subscription_ = 0;
    bool swapped_ = false;
};

}  // namespace nest
