#pragma once

namespace nest {

/// A gentle two-pole low-pass filter whose cutoff may move while it runs.
class LowPass {
public:
    explicit LowPass(float cutoff);

    void SetCutoff(float cutoff);
    float Process(float input);

private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace nest
