#pragma once

#include <array>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

namespace nest {

/// The colours a room gives its props, by slot name: a part painted "wood" takes the room's wood.
/// Every slot starts with a warm default, so a palette only names what it changes.
class PropPalette {
public:
    static constexpr std::array<std::string_view, 12> kSlots = {"wood",   "woodDark",  "fabric", "fabricAlt",
                                                                "accent", "accentAlt", "metal",  "ceramic",
                                                                "paper",  "plant",     "soil",   "glow"};

    PropPalette();

    static bool IsSlot(std::string_view name);
    /// "#rrggbb" as sRGB in 0..1; nothing for anything else.
    static std::optional<glm::vec3> ParseHex(std::string_view text);

    /// Returns false (and changes nothing) for an unknown slot.
    bool Set(std::string_view slot, glm::vec3 color);
    /// The slot's colour; magenta for an unknown slot, which loading never lets through.
    glm::vec3 Get(std::string_view slot) const;

private:
    std::array<glm::vec3, kSlots.size()> colors_;
};

}  // namespace nest
