/*
 * Puts single game-wide screens over the shared backdrop with sample content. Each builder takes
 * the UI root from BackdropStage, builds its view under it and leaves the opening to OpenLater, so
 * that no view is shown before the scene has started. The message, dialog and account views are
 * opened through static calls and get a UIController on the root; the network error and update
 * views are shown directly through a handle.
 */
#include "tools/gallery/screen_pages.h"

#include <functional>
#include <memory>

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/dialogs/dialog_data.h"
#include "foundation/dialogs/ui_view_dialog.h"
#include "foundation/dialogs/ui_view_dialog_layout.h"
#include "foundation/dialogs/ui_view_message.h"
#include "foundation/dialogs/ui_view_message_layout.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/kit/theme.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/startup/loading_controller.h"
#include "online/cloud/ui_view_sync_account.h"
#include "online/cloud/ui_view_sync_account_layout.h"
#include "online/loading_screens/network_error_view.h"
#include "online/loading_screens/network_error_view_layout.h"
#include "online/loading_screens/update_view.h"
#include "online/loading_screens/update_view_layout.h"
#include "tools/gallery/screen_stage.h"

namespace nest {

void BuildMessagePage(Scene& scene) {
    Object& ui = BackdropStage(scene);
    BuildUIViewMessage(ui);
    // Added once the view is in place under the root, the same order as on the dialog and account
    // pages.
    ui.AddComponent<UIController>();
    OpenLater(scene, [] {
        UIViewMessage::ShowMessage("Your grandma sent a jar of buttons. Sort them on the board?", "A parcel!",
                                   "Let's go", "Later");
    });
}

void BuildDialogPage(Scene& scene) {
    Object& ui = BackdropStage(scene);
    // The dialog's entry names a game scene, so the page also brings the controller that deals
    // with scenes.
    scene.CreateObject("SceneController").AddComponent<SceneController>();
    BuildUIViewDialog(ui);
    ui.AddComponent<UIController>();
    // Shared with the callback below, which keeps the conversation alive after this function has
    // returned.
    auto convo = std::make_shared<DialogData>();
    DialogInfo entry;
    entry.scene = GameScenes::Home;
    entry.position = DialogInfo::Position::Bottom;
    entry.sentences = {"LOADING_HOME"};
    convo->dialog.push_back(entry);
    OpenLater(scene, [convo] { UIViewDialog::ShowDialog(convo, 0, 0.0f); });
}

void BuildNetworkErrorPage(Scene& scene) {
    Object& ui = BackdropStage(scene);
    // Only the screen's owner; asleep, so that it does not go looking for the server.
    Object& owner = scene.CreateObject("LoadingController");
    // Comes before the component is added; the other way round, the controller would join an
    // active object and could wake.
    owner.SetActive(false);
    auto& loading = owner.AddComponent<LoadingController>();
    NetworkErrorView& view = BuildNetworkErrorView(ui, loading);
    // The callback outlives this function, so it holds a handle and checks it: if the view has
    // gone by then, nothing is shown.
    Handle<NetworkErrorView> handle(view);
    OpenLater(scene, [handle] {
        if (handle) handle->Show();
    });
}

void BuildUpdatePage(Scene& scene) {
    Object& ui = BackdropStage(scene);
    UpdateView& view = BuildUpdateView(ui);
    Handle<UpdateView> handle(view);
    OpenLater(scene, [handle] {
        if (handle) handle->Show();
    });
}

void BuildSyncAccountPage(Scene& scene) {
    Object& ui = BackdropStage(scene);
    BuildUIViewSyncAccount(ui);
    ui.AddComponent<UIController>();
    OpenLater(scene, [] {
        // Sample progress to show as the cloud's side of the choice.
        CloudProgressData cloud{
            .Level = 3, .RoomProgress = 7, .Gems = 42, .Timestamp = "3/1/2027 9:41:00 AM"};
        // The answer is a coroutine that ends at once and ignores the bool, so either choice
        // leaves the save untouched by this page.
        UIViewSyncAccount::Show(cloud, [](bool) -> Routine<> { co_return; });
    });
}

}  // namespace nest
