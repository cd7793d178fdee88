#include "tools/gallery/gallery_pages.h"

#include "tools/gallery/kit_page.h"
#include "tools/gallery/room_page.h"

namespace nest {

const std::vector<GalleryPage>& GalleryPages() {
    static const std::vector<GalleryPage> pages = {
        {"kit", BuildKitPage},
        {"room", BuildRoomPage, 0.5},
    };
    return pages;
}

}  // namespace nest
