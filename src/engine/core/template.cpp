/*
 * Makes a root object and lets the recipe fill it while a ConstructionScope is open; an empty
 * template yields just the named root.
 */
#include "engine/core/template.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace nest {

Object& Template::Instantiate(Scene& scene, Object* parent) const {
    ConstructionScope scope(scene.GetApp());
    Object& root = scene.CreateObject(name_, parent);
    if (fill_) fill_(root);
    return root;
}

Object& Template::Instantiate(Object& parent) const {
    return Instantiate(parent.GetScene(), &parent);
}

}  // namespace nest
