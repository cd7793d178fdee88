/*
 * Remembers how each service is switched to answer, and translates service names to and from text.
 */
#include "services/service_switches.h"

#include <array>
#include <utility>

namespace nest {

namespace {
constexpr std::array<std::pair<ServiceName, const char*>, 7> kNames{{
    {ServiceName::Server, "server"},
    {ServiceName::Config, "config"},
    {ServiceName::Cloud, "cloud"},
    {ServiceName::Ads, "ads"},
    {ServiceName::Store, "store"},
    {ServiceName::Verify, "verify"},
    {ServiceName::Social, "social"},
}};
}  // namespace

void ServiceSwitches::SetFailing(ServiceName name, bool failing) {
    SetMode(name, failing ? kFail : kOk);
}

void ServiceSwitches::SetMode(ServiceName name, std::string_view mode) {
    // `ok` is stored as the absence of an entry, so switching back erases it and an untouched
    // service needs no setup.
    if (mode == kOk)
        modes_.erase(name);
    else
        modes_[name] = std::string(mode);
}

std::string_view ServiceSwitches::Mode(ServiceName name) const {
    const auto found = modes_.find(name);
    // The view points into the map's own string, so it holds only until this service is switched
    // again or the object ends.
    return found == modes_.end() ? kOk : std::string_view(found->second);
}

std::vector<std::string_view> ServiceSwitches::Modes(ServiceName name) {
    // The views refer to literals and stay valid after the vector is gone. The store ends up with
    // three modes, verification with seven.
    std::vector<std::string_view> modes{kOk, kFail};
    if (name == ServiceName::Store) modes.push_back("decline");
    if (name == ServiceName::Verify)
        for (std::string_view mode : {"unknown", "notverified", "nostate", "late", "never"})
            modes.push_back(mode);
    return modes;
}

std::optional<ServiceName> ServiceSwitches::Parse(std::string_view text) {
    // The match is exact: "store" is found, "Store" is not.
    for (const auto& [name, label] : kNames)
        if (text == label) return name;
    return std::nullopt;
}

const char* ServiceSwitches::NameOf(ServiceName name) {
    for (const auto& [value, label] : kNames)
        if (value == name) return label;
    return "unknown";
}

}  // namespace nest
