/*
 * Forwards both calls to the platform and keeps no copy, so each read asks it anew.
 */
#include "services/clipboard/platform_clipboard.h"

#include "engine/platform/platform.h"

namespace nest {

std::string PlatformClipboard::GetText() const {
    return platform_.Clipboard();
}

void PlatformClipboard::SetText(const std::string& text) {
    platform_.SetClipboard(text);
}

}  // namespace nest
