/*
 * Loads every effect and music recipe into two maps keyed by file name without extension, then
 * turns them into samples on request. Each render call looks up its recipe, synthesizes it and
 * converts the result to 16-bit; nothing is cached, so a caller that plays a sound often should
 * keep the samples.
 */
#include "engine/audio/sound_library.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/effect_synth.h"
#include "engine/audio/music_synth.h"
#include "engine/audio/pcm.h"

namespace nest {

namespace {
// The recipes of one folder, by name, in name order so that the first bad one is always the same.
template <class Recipe>
std::map<std::string, Recipe, std::less<>> LoadFolder(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> paths;
    std::error_code error;
    // With an error code the iterator doesn't throw for a folder it can't open but equals the end,
    // so the loop is skipped.
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json") paths.push_back(entry.path());
    // Directory iteration has no set order, hence the sort before loading.
    std::sort(paths.begin(), paths.end());
    std::map<std::string, Recipe, std::less<>> recipes;
    for (const auto& path : paths) recipes.emplace(path.stem().string(), Recipe::Load(path));
    return recipes;
}

template <class Map>
std::vector<std::string> Names(const Map& recipes) {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : recipes) names.push_back(name);
    return names;
}

// Returns a reference into the map, valid as long as the map keeps that entry. The maps'
// std::less<> lets a string_view be looked up without building a string.
template <class Map>
const typename Map::mapped_type& Find(const Map& recipes, std::string_view name, const char* kind) {
    const auto found = recipes.find(name);
    if (found == recipes.end())
        throw std::invalid_argument(std::string("no ") + kind + " named '" + std::string(name) + "'");
    return found->second;
}
}  // namespace

// The scan doesn't descend into subfolders, so the files in `music` aren't read as effects.
SoundLibrary::SoundLibrary(const std::filesystem::path& soundsDir)
    : effects_(LoadFolder<EffectRecipe>(soundsDir)), music_(LoadFolder<MusicRecipe>(soundsDir / "music")) {}

bool SoundLibrary::HasEffect(std::string_view name) const {
    return effects_.find(name) != effects_.end();
}
bool SoundLibrary::HasMusic(std::string_view name) const {
    return music_.find(name) != music_.end();
}
std::vector<std::string> SoundLibrary::EffectNames() const {
    return Names(effects_);
}
std::vector<std::string> SoundLibrary::MusicNames() const {
    return Names(music_);
}

std::vector<std::int16_t> SoundLibrary::RenderEffect(std::string_view name) const {
    return ToPcm16(SynthesizeEffect(Find(effects_, name, "sound effect")));
}

std::vector<std::int16_t> SoundLibrary::RenderMusic(std::string_view name) const {
    return ToPcm16(SynthesizeMusic(Find(music_, name, "music")));
}

}  // namespace nest
