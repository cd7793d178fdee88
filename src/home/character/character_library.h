#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nest {

class App;
class CharacterTemplate;
class Object;
class PropLibrary;

/// The character models by name, read from `characters/<name>.json` of the content folder the
/// first time each is needed. Body parts may include the furniture props by name.
class CharacterLibrary {
public:
    explicit CharacterLibrary(const std::filesystem::path& contentDir);
    ~CharacterLibrary();
    CharacterLibrary(const CharacterLibrary&) = delete;
    CharacterLibrary& operator=(const CharacterLibrary&) = delete;

    /// The app's library, over its content folder.
    static CharacterLibrary& Of(App& app);

    /// Reads and checks every model, so that start-up finds a bad file before a room needs it.
    void LoadAll();
    /// The models in the folder, by name, sorted.
    std::vector<std::string> Names() const;
    bool Has(std::string_view name) const;
    /// The model called `name`; throws DataError when its file is missing or bad.
    const CharacterTemplate& Get(std::string_view name);
    /// A live copy of model `name` under `parent`; logs an error and gives null when there is no
    /// such model.
    Object* Spawn(std::string_view name, Object& parent);

private:
    std::filesystem::path folder_;
    std::filesystem::path faceFolder_;
    std::unique_ptr<PropLibrary> props_;
    std::map<std::string, std::unique_ptr<CharacterTemplate>, std::less<>> loaded_;
};

}  // namespace nest
