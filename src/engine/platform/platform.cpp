/*
 * Chooses the platform from the options, testing `window` before `drawing`, so a run that asks for
 * both gets a real window and one that asks for neither gets the headless platform.
 */
#include "engine/platform/platform.h"

#include "engine/core/app.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/sdl_platform.h"

namespace nest {

std::unique_ptr<Platform> Platform::Create(const AppOptions& options) {
    const glm::ivec2 size{options.width, options.height};
    if (options.window) return std::make_unique<SdlPlatform>(SdlPlatform::Mode::Window, size);
    if (options.drawing) return std::make_unique<SdlPlatform>(SdlPlatform::Mode::Offscreen, size);
    return std::make_unique<HeadlessPlatform>(size);
}

}  // namespace nest
