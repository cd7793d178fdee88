#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "foundation/kit/kit_button.h"

namespace nest {

class BookItemInfoUI;
class Object;

/// One category tab of the collections book and the page of chains it shows.
struct BookCategory {
    std::string Name;
    /// The tab; `Button.icon` is its icon.
    KitButton Button;
    /// The category's page.
    Handle<Object> Panel;
    std::vector<Handle<BookItemInfoUI>> ItemTreeDisplay;
    /// The tab's slide up or down.
    RoutineHandle slide;
};

}  // namespace nest
