#include "tools/gallery/gallery_pages.h"

#include "tools/gallery/kit_page.h"
#include "tools/gallery/room_page.h"
#include "tools/gallery/screen_pages.h"

namespace nest {

const std::vector<GalleryPage>& GalleryPages() {
    static const std::vector<GalleryPage> pages = {
        {"kit", BuildKitPage},
        {"room", BuildRoomPage, 0.5},
        {"message", BuildMessagePage},
        {"dialog", BuildDialogPage, 2.5},
        {"network_error", BuildNetworkErrorPage},
        {"update", BuildUpdatePage},
        {"sync_account", BuildSyncAccountPage},
    };
    return pages;
}

}  // namespace nest
