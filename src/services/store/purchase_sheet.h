#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace nest {

class Canvas;
class Text;

/// The local store's payment sheet, over everything: the product's title and price, a plain word
/// that no money is charged, and Buy or Cancel.
class PurchaseSheet : public Component {
public:
    /// Draws over every canvas of the game, the ads' too.
    static constexpr int kSortOrder = 32100;

    /// Builds the hidden sheet on a new object under `parent`.
    static PurchaseSheet& Create(Object& parent);

    void Show(const std::string& title, const std::string& price);
    bool IsShowing() const;
    /// Closes the sheet as if Buy (true) or Cancel (false) was tapped; nothing when it is not showing.
    void Answer(bool buy);

    /// With whether the player tapped Buy.
    Event<bool> OnAnswered;

private:
    Handle<Canvas> canvas_;
    Handle<Text> title_, price_;
};

}  // namespace nest
