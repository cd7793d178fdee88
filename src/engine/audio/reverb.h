#pragma once

#include <cstddef>
#include <vector>

namespace nest {

/// A small, dark room: a few damped echo lines that soften the music and tie its notes together.
class Reverb {
public:
    Reverb();

    /// The room's answer to `input` (the dry sound not included).
    float Process(float input);

private:
    struct Line {
        std::vector<float> samples;
        std::size_t at = 0;
        float damped = 0;
    };

    Line combs_[4];
    Line allPasses_[2];
};

}  // namespace nest
