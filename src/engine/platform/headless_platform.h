#pragma once

#include "engine/platform/platform.h"

namespace nest {

/// A platform without window, GL or SDL video, for tests and fast driver runs: it draws nothing,
/// has no events, keeps the clipboard in memory and opens no addresses.
class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(glm::ivec2 size) : size_(size) {}

    bool HasGl() const override { return false; }
    glm::ivec2 Size() const override { return size_; }
    void SetSize(glm::ivec2 size) override { size_ = size; }
    PlatformEvents Poll(Input& /*input*/) override { return {}; }
    void WaitForEvents(int /*timeoutMs*/) override {}
    void Present() override {}

    std::string Clipboard() const override { return clipboard_; }
    void SetClipboard(const std::string& text) override { clipboard_ = text; }
    bool OpenAddress(const std::string& url) override;
    void SetTextInput(bool /*on*/) override {}

private:
    glm::ivec2 size_;
    std::string clipboard_;
};

}  // namespace nest
