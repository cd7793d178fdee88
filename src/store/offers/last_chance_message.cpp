/*
 * Fills one call of the game's message box from two things read at the moment of asking: the kind
 * of board, which picks the picture's size, and the special-offer screen, which lends the picture.
 */
#include "store/offers/last_chance_message.h"

#include "foundation/dialogs/ui_view_message.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/save_manager.h"
#include "store/offers/ui_view_special_offer.h"

namespace nest {

namespace {
constexpr float kMessageFontSize = 45;
constexpr float kMessageIconSize = 600;
// On the event board the picture is smaller and kept at its own proportions.
constexpr float kEventBoardIconSize = 300;
}  // namespace

void ShowLastChanceMessage(std::function<void()> accepted, std::function<void()> dismissed) {
    const bool eventBoard = SaveManager::IsEventBoard();
    // With no such screen in the scene the message is still shown, with null for its picture.
    const UIViewSpecialOffer* view = UIViewSpecialOffer::Instance();
    UIViewMessage::ShowMessage(Strings::Get("ONE_TIME") + "\n\n" + Strings::Get("ARE_YOU_SURE"),
                               Strings::Get("LAST_CHANCE"), Strings::Get("SHOW_ME"),
                               Strings::Get("LOSE_FOREVER"), std::move(accepted), std::move(dismissed),
                               kMessageFontSize, view ? view->OfferExpiredSprite : nullptr, false,
                               eventBoard ? kEventBoardIconSize : kMessageIconSize, eventBoard);
}

}  // namespace nest
