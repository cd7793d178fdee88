#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/prop_palette.h"

namespace nest {

struct PropDefinition;

/// The furniture library: props read from `<folder>/<name>.json`, each a tree of rounded shapes
/// and other props, built into one vertex-coloured mesh in a room's palette.
///
/// A prop stands on y = 0, centred on x and z, its front facing +z, in metres. Every read is
/// checked; a bad file throws DataError naming the file, the field and the reason.
class PropLibrary {
public:
    explicit PropLibrary(std::filesystem::path folder);
    ~PropLibrary();
    PropLibrary(const PropLibrary&) = delete;
    PropLibrary& operator=(const PropLibrary&) = delete;

    /// Reads and checks every prop in the folder with the props they include, so that start-up
    /// finds a bad file before any room needs it.
    void LoadAll();
    /// The props in the folder, by name, sorted.
    std::vector<std::string> Names() const;
    bool Has(std::string_view name) const;

    /// One mesh for the whole prop, its palette slots filled from `palette` and its creases
    /// darkened by the occlusion its own parts cast.
    Mesh BuildProp(std::string_view name, const PropPalette& palette);
    /// Parts written as in a prop file but kept in a file of another kind (a character's body
    /// part): `parts` is their list as JSON text, and `file` and `field` say where it stands, for
    /// the errors. They may include the library's props by name. Throws DataError like a prop file.
    Mesh BuildParts(std::string_view parts, const std::string& file, const std::string& field,
                    const PropPalette& palette);

private:
    const PropDefinition& Load(const std::string& name);
    /// Reads the prop the first time; null when it has no file.
    const PropDefinition* Find(const std::string& name);

    std::filesystem::path folder_;
    std::map<std::string, std::unique_ptr<PropDefinition>, std::less<>> loaded_;
    /// Per prop, how open each vertex is: the same in every palette, and slow enough to keep.
    std::map<std::string, std::vector<float>, std::less<>> occlusion_;
};

}  // namespace nest
