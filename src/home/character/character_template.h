#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace nest {

class Object;
class PropLibrary;
struct CharacterDefinition;

/// One character model as read from `characters/<name>.json`: its body parts built into meshes
/// once, its face and its motions. Each spawn builds a live copy of objects from it.
class CharacterTemplate {
public:
    /// Size of the face pictures, in pixels along their longer side.
    static constexpr int kFacePixels = 256;

    /// Reads, checks and builds the model; a bad file throws DataError naming the file, the field
    /// and the reason. The face pictures are looked for under `faceFolder`.
    CharacterTemplate(const std::filesystem::path& file, PropLibrary& props,
                      const std::filesystem::path& faceFolder);
    ~CharacterTemplate();
    CharacterTemplate(CharacterTemplate&&) noexcept;
    CharacterTemplate& operator=(CharacterTemplate&&) noexcept;

    const std::string& Name() const;
    bool HasFace() const;
    /// A live copy under `parent`, standing at its origin: the parts with their meshes, the rig, the
    /// animator with the idle and the fidget, `AnimationControl` and `FacialExpressions` on the root.
    Object& Instantiate(Object& parent) const;

private:
    std::unique_ptr<CharacterDefinition> definition_;
};

}  // namespace nest
