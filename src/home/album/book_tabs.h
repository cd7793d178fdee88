#pragma once

namespace nest {

/// The album's five tabs.
enum class BookTabs { Memories = 0, Daydream = 1, Collection = 2, Events = 3, Vacation = 4 };

}  // namespace nest
