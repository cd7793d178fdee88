#pragma once

#include "engine/core/handle.h"

namespace nest {

class Image;
class Object;
class RectTransform;

/// A ring of dots that turns while something is awaited.
struct Spinner {
    Handle<Object> root;
    Handle<RectTransform> rect;
    Handle<Image> ring;
};

/// Builds one under `parent`, centred; it turns for as long as it exists.
Spinner BuildSpinner(RectTransform& parent);

}  // namespace nest
