/*
 * Logs an address that IsWebAddress accepts and reports success without opening it; others return
 * false.
 */
#include "engine/platform/headless_platform.h"

#include "engine/data/log.h"

#include "engine/platform/web_address.h"

namespace nest {

bool HeadlessPlatform::OpenAddress(const std::string& url) {
    if (!IsWebAddress(url)) return false;
    LogInfo("would open {}", url);
    return true;
}

}  // namespace nest
