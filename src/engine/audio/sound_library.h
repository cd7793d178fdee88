#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/effect_recipe.h"
#include "engine/audio/music_recipe.h"

namespace nest {

/// The recipes of one sounds folder: effects in `<name>.json`, music in `music/<name>.json`. All are
/// read at once, so that a bad one stops the game at start; rendering waits until a sound is wanted.
class SoundLibrary {
public:
    /// Throws `SoundRecipeError` for the first bad recipe. A missing folder holds no sounds.
    explicit SoundLibrary(const std::filesystem::path& soundsDir);

    bool HasEffect(std::string_view name) const;
    bool HasMusic(std::string_view name) const;
    std::vector<std::string> EffectNames() const;
    std::vector<std::string> MusicNames() const;

    /// 16-bit samples at `kSampleRate`; throws `std::invalid_argument` for an unknown name.
    std::vector<std::int16_t> RenderEffect(std::string_view name) const;
    std::vector<std::int16_t> RenderMusic(std::string_view name) const;

private:
    std::map<std::string, EffectRecipe, std::less<>> effects_;
    std::map<std::string, MusicRecipe, std::less<>> music_;
};

}  // namespace nest
