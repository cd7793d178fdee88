#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {
/// The GL drivers are loaded and unloaded behind the window library's back; kept loaded, what they
/// leave at exit keeps their names, so the leak checker's suppressions can tell it from ours.
void KeepGlDriversLoaded() {
    for (const char* library :
         {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "libglapi.so.0",
          "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"})
        dlopen(library, RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL);
}
}  // namespace

int main(int argc, char** argv) {
    KeepGlDriversLoaded();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
