#pragma once

#include <cstdint>

namespace nest {

/// What has happened to the scenes' trees since the caches worked out from them were made, and
/// since the end of a frame last freed what was destroyed.
struct TreeChanges {
    /// Moves whenever an object is made, moved, reordered or destroyed, or a component is added or
    /// destroyed: whatever was worked out from the trees holds while it stays.
    std::uint64_t version = 1;
    /// Something was destroyed since the destroyed were last freed.
    bool destroyed = false;

    void Changed() { ++version; }
    void Destroyed() {
        ++version;
        destroyed = true;
    }
};

}  // namespace nest
