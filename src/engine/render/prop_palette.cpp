/*
 * Maps slot names to colours by position: a name's index in kSlots is also its index in colors_,
 * and both Set and Get go through the same SlotIndex search. The constructor fills the slots by
 * running its default strings through ParseHex, the parser offered to callers too.
 */
#include "engine/render/prop_palette.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace nest {

namespace {

std::optional<std::size_t> SlotIndex(std::string_view name) {
    const auto it = std::find(PropPalette::kSlots.begin(), PropPalette::kSlots.end(), name);
    if (it == PropPalette::kSlots.end()) return std::nullopt;
    return static_cast<std::size_t>(it - PropPalette::kSlots.begin());
}

}  // namespace

PropPalette::PropPalette() {
    // Listed in the order of kSlots, so "wood" gets the first and "glow" the last; reordering one
    // list means reordering the other.
    constexpr const char* kDefaults[kSlots.size()] = {"#d9a066", "#8f5b3a", "#e8b4a0", "#a8c8b8",
                                                      "#f27d6b", "#f8cf78", "#c9c2b8", "#f4efe6",
                                                      "#fbf3e0", "#78b66a", "#7a5642", "#ffe2a8"};
    for (std::size_t i = 0; i < kSlots.size(); ++i) colors_[i] = *ParseHex(kDefaults[i]);
}

bool PropPalette::IsSlot(std::string_view name) {
    return SlotIndex(name).has_value();
}

std::optional<glm::vec3> PropPalette::ParseHex(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    // Checking the digits first matters because strtoul would also take a sign, leading spaces or
    // a 0x prefix.
    if (!std::all_of(text.begin() + 1, text.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    const unsigned long value = std::strtoul(std::string(text.substr(1)).c_str(), nullptr, 16);
    // "#d9a066" gives 217, 160, 102, so about 0.85, 0.63, 0.40.
    return glm::vec3((value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff) / 255.0f;
}

bool PropPalette::Set(std::string_view slot, glm::vec3 color) {
    const auto index = SlotIndex(slot);
    if (!index) return false;
    colors_[*index] = color;
    return true;
}

glm::vec3 PropPalette::Get(std::string_view slot) const {
    const auto index = SlotIndex(slot);
    return index ? colors_[*index] : glm::vec3(1.0f, 0.0f, 1.0f);
}

}  // namespace nest
