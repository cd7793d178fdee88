/*
 * Checks the platform used when nothing is drawn, whose size and clipboard are plain values that
 * read back as set, and the test for web addresses that decides what may be opened.
 */
#include "engine/platform/headless_platform.h"

#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/platform/web_address.h"

namespace nest {
namespace {

TEST(Platform, WithoutDrawingHasNoGlAndKeepsItsStateInMemory) {
    AppOptions options;
    options.width = 300;
    options.height = 650;
    const auto platform = Platform::Create(options);
    EXPECT_FALSE(platform->HasGl());
    EXPECT_FALSE(platform->HasWindow());
    EXPECT_EQ(platform->Size(), glm::ivec2(300, 650));
    platform->SetSize({200, 100});
    EXPECT_EQ(platform->Size(), glm::ivec2(200, 100));
    platform->SetClipboard("gift code");
    EXPECT_EQ(platform->Clipboard(), "gift code");
    Input input;
    const PlatformEvents events = platform->Poll(input);
    // A poll with nothing behind it must report no event, or a headless run could end or resize by
    // itself.
    EXPECT_FALSE(events.quit || events.resized || events.focusChange != 0);
    // True means the address was accepted; the next one is refused for its scheme.
    EXPECT_TRUE(platform->OpenAddress("https://example.org/help"));
    EXPECT_FALSE(platform->OpenAddress("file:///etc/passwd"));
}

TEST(IsWebAddress, TakesOnlyHttpAndHttps) {
    // The scheme is matched without regard to case.
    for (const char* yes : {"http://a.org", "https://a.org/x?y=1", "HTTPS://A.ORG"})
        EXPECT_TRUE(IsWebAddress(yes)) << yes;
    // A scheme alone is not enough, and a space or line break rules an address out wherever it
    // stands, even in front.
    for (const char* no : {"", "https://", "ftp://a.org", "javascript:alert(1)", "file:///tmp",
                           "https://a.org/ x", "https://a.org/\n", "mailto:a@b.c", " https://a.org"})
        EXPECT_FALSE(IsWebAddress(no)) << no;
}

}  // namespace
}  // namespace nest
