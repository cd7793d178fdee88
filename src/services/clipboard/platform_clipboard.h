#pragma once

#include "services/clipboard/clipboard.h"

namespace nest {

class Platform;

/// The clipboard of the engine's platform (the desktop's, or the headless platform's own).
class PlatformClipboard : public Clipboard {
public:
    explicit PlatformClipboard(Platform& platform) : platform_(platform) {}

    std::string GetText() const override;
    void SetText(const std::string& text) override;

private:
    Platform& platform_;
};

}  // namespace nest
