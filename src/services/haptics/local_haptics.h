#pragma once

#include "services/haptics/haptics.h"

namespace nest {

/// The haptics stand-in for a machine without a motor: it remembers what it was asked to play.
class LocalHaptics : public Haptics {
public:
    bool IsSupported() const override { return false; }
    void Play(HapticPattern pattern) override;
    void StopAll() override { ++stops_; }
    std::optional<HapticPattern> LastPattern() const override { return last_; }

    int PlayCount() const { return plays_; }
    int StopCount() const { return stops_; }

private:
    std::optional<HapticPattern> last_;
    int plays_ = 0;
    int stops_ = 0;
};

}  // namespace nest
