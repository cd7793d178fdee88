#pragma once

#include "home/sets/set.h"

namespace nest {

/// The merge board's place: opening it shows the board screen.
class BoardSet : public Set {
public:
    void Open() override;
    void Close() override;
};

}  // namespace nest
