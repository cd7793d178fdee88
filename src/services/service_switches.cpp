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
    if (failing)
        failing_.insert(name);
    else
        failing_.erase(name);
}

std::optional<ServiceName> ServiceSwitches::Parse(std::string_view text) {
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
