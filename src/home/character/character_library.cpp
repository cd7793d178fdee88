/*
 * Reads character models on first use and keeps them as long as the library lives. `Of` holds one
 * library per app, `Get` builds a model when the map lacks it, and `LoadAll` and `Spawn` both go
 * through `Get`. The models are all built with the one prop library made in the constructor.
 */
#include "home/character/character_library.h"

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/data/json_files.h"
#include "engine/data/log.h"
#include "engine/render/prop_error.h"
#include "engine/render/prop_library.h"
#include "home/character/character_template.h"

namespace nest {

namespace {
// Starts out empty because a library needs a content folder to be built; `Of` fills it on first
// use.
struct CharacterLibrarySlot {
    std::unique_ptr<CharacterLibrary> library;
};
}  // namespace

CharacterLibrary::CharacterLibrary(const std::filesystem::path& contentDir)
    : folder_(contentDir / "characters"),
      faceFolder_(contentDir / "sprites" / "faces"),
      props_(std::make_unique<PropLibrary>(contentDir / "props")) {}

CharacterLibrary::~CharacterLibrary() = default;

CharacterLibrary& CharacterLibrary::Of(App& app) {
    auto& slot = app.Static<CharacterLibrarySlot>();
    if (!slot.library) slot.library = std::make_unique<CharacterLibrary>(app.GetAssets().ContentDir());
    return *slot.library;
}

void CharacterLibrary::LoadAll() {
    for (const std::string& name : Names()) Get(name);
}

std::vector<std::string> CharacterLibrary::Names() const {
    return JsonFileStems(folder_);
}

bool CharacterLibrary::Has(std::string_view name) const {
    return loaded_.contains(name) ||
           std::filesystem::is_regular_file(folder_ / (std::string(name) + ".json"));
}

const CharacterTemplate& CharacterLibrary::Get(std::string_view name) {
    if (const auto it = loaded_.find(name); it != loaded_.end()) return *it->second;
    const std::string key(name);
    // Built before the map is touched, so a bad file throws and leaves no entry behind.
    auto model = std::make_unique<CharacterTemplate>(folder_ / (key + ".json"), *props_, faceFolder_);
    return *loaded_.emplace(key, std::move(model)).first->second;
}

Object* CharacterLibrary::Spawn(std::string_view name, Object& parent) {
    if (!Has(name)) {
        LogError("There is no character model \"{}\" in {}", name, folder_.string());
        return nullptr;
    }
    // A file that exists but is bad still throws here; only an absent one gives null.
    return &Get(name).Instantiate(parent);
}

}  // namespace nest
