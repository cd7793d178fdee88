/*
 * Turns an error recorded by GL into an exception in debug builds.
 */
#include "engine/render/gl_check.h"

#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace nest {

void CheckGl([[maybe_unused]] const char* where) {
#ifndef NDEBUG
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) return;
    // Empties the remaining flags so that a later check does not report them.
    while (glGetError() != GL_NO_ERROR) {
    }
    throw std::logic_error(fmt::format("GL error 0x{:04x} in {}", error, where));
#endif
}

}  // namespace nest
