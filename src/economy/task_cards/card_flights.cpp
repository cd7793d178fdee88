/*
 * Works out where the pieces taken by a task completion fly from and to, then sends their icons
 * off. ConsumedFlights copies sprite names and positions into plain values, so Launch can run
 * after the pieces themselves are gone.
 */
#include "economy/task_cards/card_flights.h"

#include "board/board_screen/ui_view_board.h"
#include "board/merge/merge_piece_controller.h"
#include "board/merge/piece_data.h"
#include "board/pieces/board_piece.h"
#include "economy/task_cards/merge_object_ui.h"
#include "economy/tasks/task_controller.h"
#include "economy/top_bar/move_to_ui.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace nest {

std::string PieceIcon(MergeType type, int level) {
    const MergePieceController* merge = MergePieceController::Registered();
    const PieceData* data = merge ? merge->GetPieceData(type) : nullptr;
    // Levels index Info from 0, so with 5 entries the valid ones are 0 to 4.
    if (!data || level < 0 || level >= static_cast<int>(data->Info.size())) return "";
    return data->Info[static_cast<std::size_t>(level)].Icon;
}

glm::vec3 CanvasPoint(const Component& part) {
    const RectTransform* rect = part.GetObject().GetComponent<RectTransform>();
    return rect ? glm::vec3(rect->CanvasCenter(), 0) : glm::vec3(0);
}

std::vector<CardFlight> ConsumedFlights(const TaskTracking& tracking,
                                        const std::vector<Handle<MergeObjectUI>>& slots,
                                        const Component& card) {
    std::vector<CardFlight> flights;
    const UIViewBoard* screen = UIViewBoard::Instance();
    for (std::size_t r = 0; r < tracking.ItemTracking.size(); ++r) {
        const TaskItemTracking& item = tracking.ItemTracking[r];
        const std::string sprite = PieceIcon(item.Req.RequestedType, item.Req.RequestedLevel);
        // A missing or dead slot falls back to the centre of the card.
        const glm::vec3 to = r < slots.size() && slots[r] ? CanvasPoint(*slots[r]) : CanvasPoint(card);
        // Bounded by both numbers: a count of 2 with 3 matching items gives 2 flights, and a count
        // of 3 with 1 item gives 1. A dead handle uses up its turn and is not replaced by a later
        // item.
        for (int i = 0; i < item.Req.Count && i < static_cast<int>(item.Items.size()); ++i) {
            const BoardPiece* piece = item.Items[static_cast<std::size_t>(i)].Get();
            if (!piece) continue;
            const glm::vec3 world = piece->GetTransform().Position();
            flights.push_back({sprite, screen ? screen->WorldToCanvas(world) : world, to});
        }
    }
    return flights;
}

void Launch(const std::vector<CardFlight>& flights, float seconds) {
    for (const CardFlight& flight : flights) {
        UIViewBoard* screen = UIViewBoard::Instance();
        // A flight that gets no icon is skipped, and the rest still go.
        if (MoveToUI* icon = screen ? screen->CreateMoveToUI() : nullptr)
            icon->BoardSprite(flight.sprite, flight.from, flight.to, seconds, nullptr);
    }
}

}  // namespace nest
