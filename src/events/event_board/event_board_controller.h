#pragma once

#include "events/event_board/event_board_data.h"
#include "foundation/framework/singleton.h"

namespace nest {

/// Runs the event board in its own scene.
// TODO(events): the board's set-up, its energy flash sale, its reward track and its end.
class EventBoardController : public Singleton<EventBoardController> {
public:
    /// The running event board's design record.
    nest::EventBoardData EventBoardData;

    /// Stamps a new energy flash sale a day ahead and shows its offer.
    // TODO(events): the sale's stamp and offer.
    void GiveEnergyFlashSale() {}
};

}  // namespace nest
