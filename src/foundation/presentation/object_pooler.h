#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"

namespace nest {

class Object;

/// Keeps rings of ready-made display objects (effects, flying icons, tags, cards) so that nothing is
/// made during play. Rings never grow: when every copy of a tag is out, the oldest is taken again.
class ObjectPooler : public Component {
public:
    struct Pool {
        std::string tag;
        Template prefab;
        int size = 1;
        Object* parent = nullptr;  // null: the pooler's own object
    };

    /// Set before the pooler wakes (it makes every copy then).
    std::vector<Pool> pools;

    /// Activates the oldest copy of `tag` at this world position and rotation and returns it; empty
    /// for an unknown tag. Callers deactivate the copy when done. A copy handed out again starts
    /// fresh: handles to it from its previous use read as empty.
    Handle<Object> SpawnFromPool(const std::string& tag, glm::vec3 position,
                                 glm::quat rotation = {1, 0, 0, 0});
    bool HasTag(const std::string& tag) const { return poolDictionary_.contains(tag); }

protected:
    void Awake() override;

private:
    struct Copy {
        Handle<Object> object;
        bool handedOut = false;
    };
    std::unordered_map<std::string, std::deque<Copy>> poolDictionary_;
};

}  // namespace nest
