/*
 * Shows a picture of a 3D look in a UI image, rendering it once per key. SetLook only records the
 * request and blanks the image; LateUpdate then takes the picture from the shared cache, or
 * gathers the look's meshes into one, renders that and stores it.
 */
#include "home/decor/look_icon.h"

#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/render/bitmap.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/prop_icon.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace nest {

namespace {

/// Pictures by look key, kept by the application object.
struct LookIconCache {
    // The key alone selects the picture, so two different looks must not share one: the second
    // would show the first's.
    std::unordered_map<std::string, Sprite> sprites;
};

}  // namespace

void LookIcon::SetLook(std::string key, Handle<Object> look) {
    if (key == key_ && look_ == look && shown_) return;
    key_ = std::move(key);
    look_ = std::move(look);
    shown_ = false;
    if (Target) Target->SetSprite(Sprite{});
}

Mesh LookIcon::Gather(const Object& look) {
    Mesh gathered;
    std::vector<MeshRenderer*> renderers;
    look.GetComponentsInChildren(renderers, true);
    const glm::mat4 toLook = glm::inverse(look.GetTransform().WorldMatrix());
    for (const MeshRenderer* renderer : renderers) {
        if (!renderer->mesh) continue;
        // A copy, because the tint is baked into the vertices below and the renderer's own mesh
        // must stay as it is.
        Mesh part = *renderer->mesh;
        const glm::vec3 tint(renderer->material.baseColor);
        if (tint != glm::vec3(1.0f))
            for (MeshVertex& vertex : part.Vertices())
                vertex.color = glm::vec4(glm::vec3(vertex.color) * tint, vertex.color.a);
        // Brings the part into the look's space: without rotation or scale, a part at world x 5
        // under a look at 3 lands at 2.
        gathered.Append(part, toLook * renderer->GetObject().GetTransform().WorldMatrix());
    }
    return gathered;
}

void LookIcon::LateUpdate() {
    if (shown_ || !Target || !look_ || key_.empty() || !GetApp().GetRenderer()) return;
    auto& cache = GetApp().Static<LookIconCache>().sprites;
    auto found = cache.find(key_);
    if (found == cache.end()) {
        const Mesh mesh = Gather(*look_);
        // Nothing is cached and shown_ stays false, so the next LateUpdate tries again.
        if (mesh.Vertices().empty()) return;
        const Bitmap picture = PropIcon::Render(GetApp(), mesh, kPixels);
        if (picture.Empty()) return;
        Sprite sprite;
        sprite.name = "look/" + key_;
        sprite.texture = picture.ToTexture();
        sprite.size = {picture.width, picture.height};
        found = cache.emplace(key_, std::move(sprite)).first;
    }
    Target->SetSprite(found->second);
    Target->preserveAspect = true;
    shown_ = true;
}

}  // namespace nest
