#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class Image;
class Mesh;
class Object;

/// Shows the picture of a decor look on its image: the meshes of the look's own object, rendered
/// once per look key and kept for the rest of the game. Pictures are made just before a frame is
/// drawn, so a game without a renderer never makes one.
class LookIcon : public Component {
public:
    static constexpr int kPixels = 256;

    Handle<Image> Target;

    /// The look to show; its key names the picture in the cache (keys are unique across rooms).
    void SetLook(std::string key, Handle<Object> look);
    /// Every mesh under `look`, active or not, in the look's own space with its material's colour.
    static Mesh Gather(const Object& look);

protected:
    void LateUpdate() override;

private:
    std::string key_;
    Handle<Object> look_;
    bool shown_ = false;
};

}  // namespace nest
