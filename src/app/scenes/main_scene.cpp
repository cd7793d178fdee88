#include "app/scenes/main_scene.h"

#include "board/board_screen/ui_view_board.h"
#include "board/board_screen/ui_view_board_layout.h"
#include "board/feeding/gen_item_refill_layout.h"
#include "board/grid/board_effects_layout.h"
#include "board/grid/board_layout.h"
#include "board/merge/merge_piece_controller.h"
#include "board/storage/storage_controller.h"
#include "economy/daily_missions/ui_view_daily_mission_layout.h"
#include "economy/energy_refill/ui_view_energy_refill_layout.h"
#include "economy/gifts/gift_controller.h"
#include "economy/gifts/gift_controller_layout.h"
#include "economy/levels/level_controller.h"
#include "economy/levels/ui_view_level_up_layout.h"
#include "economy/rewards/reward_controller.h"
#include "economy/task_cards/board_task_view_layout.h"
#include "economy/tasks/task_controller.h"
#include "economy/tasks/task_list_db.h"
#include "economy/top_bar/ui_view_top.h"
#include "economy/top_bar/ui_view_top_layout.h"
#include "engine/assets/assets.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/debug/ui_view_debug_layout.h"
#include "foundation/dialogs/ui_view_dialog_layout.h"
#include "foundation/dialogs/ui_view_message_layout.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/framework/ui_view_loading_spinner.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/hud/ui_view_home_layout.h"
#include "foundation/kit/theme.h"
#include "foundation/presentation/object_pooler.h"
#include "foundation/presentation/perfect_fov.h"
#include "foundation/scenes/loading_ui_layout.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/scenes/screen_canvas.h"
#include "home/album/ui_view_album.h"
#include "home/album/ui_view_album_layout.h"
#include "home/character/player_holder_layout.h"
#include "home/daydream/day_dream_controller.h"
#include "home/daydream/day_dream_data.h"
#include "home/daydream/daydream_set.h"
#include "home/daydream/daydream_set_layout.h"
#include "home/daydream/ui_view_day_dream_layout.h"
#include "home/daydream/ui_view_visit_daydream_layout.h"
#include "home/decor/decor_effects_layout.h"
#include "home/decor/ui_view_change_decor.h"
#include "home/decor/ui_view_change_decor_layout.h"
#include "home/flashback/ui_view_flashback_layout.h"
#include "home/photo/ui_view_take_photo_layout.h"
#include "home/rooms/room_controller.h"
#include "home/sets/board_set.h"
#include "home/sets/home_set.h"
#include "home/upgrades/upgrade_cloud_layout.h"
#include "home/upgrades/upgrade_controller.h"
#include "home/upgrades/upgrade_tag_layout.h"
#include "home/vacation/ui_view_vacation.h"
#include "home/vacation/ui_view_vacation_layout.h"
#include "home/vacation/ui_view_visit_vacation.h"
#include "home/vacation/ui_view_visit_vacation_layout.h"
#include "home/vacation/vacation_controller.h"
#include "home/vacation/vacation_quest_panel.h"
#include "home/vacation/vacation_set.h"
#include "home/vacation/vacation_ui_progress.h"
#include "home/vacation/vacation_upgrade_controller.h"
#include "home/vacation/vacation_upgrade_tag_layout.h"
#include "online/ab/ab_data.h"
#include "store/deals/deal_cards_layout.h"
#include "store/holiday/holiday_iap_controller.h"
#include "store/holiday/ui_view_holiday_iap_layout.h"
#include "store/offers/ui_view_special_offer_layout.h"
#include "store/piggy_bank/piggy_bank_layout.h"
#include "store/purchasing/iap_database.h"
#include "store/purchasing/purchase_manager.h"
#include "store/shop/ui_view_shop.h"
#include "store/trust_fund/shop_trust_fund_ui.h"
#include "store/trust_fund/trust_fund_controller.h"
#include "store/trust_fund/ui_view_trust_fund_layout.h"
#include "tutorials/controller/tutorial_controller.h"
#include "tutorials/controller/tutorial_registry.h"

namespace nest {

namespace {
constexpr glm::vec4 kHomeBackground{0.99f, 0.89f, 0.76f, 1.0f};
constexpr glm::vec4 kBoardBackground{0.66f, 0.85f, 0.55f, 1.0f};
constexpr int kSpinnerSortOrder = 90;

template <class SetType>
SetType& AddSet(Scene& scene, const char* name, Camera*& camera) {
    Object& object = scene.CreateObject(name);
    auto& set = object.AddComponent<SetType>();
    camera = &object.CreateChild(std::string(name) + "Camera").AddComponent<Camera>();
    set.Camera = *camera;
    return set;
}
}  // namespace

std::vector<std::function<void()>> MainScenePreload(App& app) {
    // The theme and the pictures of the first screens, so that the scene's first frame draws at once.
    return {
        [&app] { Theme::Get(app); },
        [&app] { app.GetAssets().GetSprite("kit/ribbon"); },
        [&app] { app.GetAssets().GetSprite("emoji:1F423", 108); },
        [&app] { app.GetAssets().GetSprite("ui/logo", 300); },
    };
}

void BuildMainScene(Scene& scene) {
    auto& light = scene.CreateObject("Light").AddComponent<Light>();
    scene.CreateObject("SoundController").AddComponent<SoundController>();
    // The store's catalogue, then the purchase layer that registers it with the store; both stay
    // for the event-board scene, and a return here keeps the first ones.
    scene.CreateObject("IAPDatabase").AddComponent<IAPDatabase>();
    scene.CreateObject("PurchaseManager").AddComponent<PurchaseManager>();

    // The A/B values choose the task lists before anything reads them.
    Object& tasks = scene.CreateObject("TaskController");
    tasks.AddComponent<TaskController>();
    tasks.AddComponent<ABData>();

    // The catalogue, storage and energy limit, the reward stack and gifts, then the board fill.
    scene.CreateObject("MergePieceController").AddComponent<MergePieceController>();
    // [catalogue]
    // [storage]
    auto& storage = scene.CreateObject("StorageController").AddComponent<StorageController>();
    // [rewards]
    tasks.GetComponent<ABData>()->MainGroupData.TaskList = &TaskListDb::Main(scene.GetApp());
    scene.CreateObject("RewardController").AddComponent<RewardController>();
    auto& gifts = scene.CreateObject("GiftController").AddComponent<GiftController>();
    scene.CreateObject("LevelController").AddComponent<LevelController>();

    Camera* homeCamera = nullptr;
    Camera* boardCamera = nullptr;
    auto& home = AddSet<HomeSet>(scene, "HomeSet", homeCamera);
    homeCamera->projection = Camera::Projection::Perspective;
    homeCamera->GetObject().AddComponent<PerfectFOV>();
    homeCamera->backgroundColor = kHomeBackground;
    // The character's anchor; it spawns the room's model once the scene controller has loaded the room.
    BuildPlayerHolder(home.GetObject());
    auto& board = AddSet<BoardSet>(scene, "BoardSet", boardCamera);
    boardCamera->backgroundColor = kBoardBackground;
    // The vacation home, seen like the home through a perspective camera of its own; closed by its
    // controller as it wakes.
    Camera* vacationCamera = nullptr;
    auto& vacation = AddSet<VacationSet>(scene, "Vacation", vacationCamera);
    vacationCamera->projection = Camera::Projection::Perspective;
    vacationCamera->GetObject().AddComponent<PerfectFOV>();
    vacationCamera->backgroundColor = kHomeBackground;
    // [board world]
    BuildBoard(scene, *boardCamera, homeCamera);
    vacationCamera->cullingMask &= ~BoardLayerMask();
    // The daydream puzzles: their set, closed, and the controller that opens it.
    DaydreamSet& daydream = BuildDaydreamSet(scene);
    scene.CreateObject("DayDreamController").AddComponent<DayDreamController>().DaydreamSet = daydream;

    auto& pool = scene.CreateObject("ObjectPool").AddComponent<ObjectPooler>();
    AddBoardKindPools(pool);
    AddBoardEffectPools(pool);
    AddDecorEffectPools(pool);
    AddUpgradeCloudPool(pool);
    AddDaydreamEffectPools(pool);
    // The rooms and their upgrades, awake before the scene controller loads the room of the age.
    scene.CreateObject("RoomController").AddComponent<RoomController>();
    scene.CreateObject("UpgradeController").AddComponent<UpgradeController>();
    scene.CreateObject("VacationController").AddComponent<VacationController>().vacationSet = vacation;
    scene.CreateObject("VacationUpgradeController").AddComponent<VacationUpgradeController>();
    auto& scenes = scene.CreateObject("SceneController").AddComponent<SceneController>();
    scenes.HomeSet = home;
    scenes.BoardSet = board;
    scenes.daydreamSet = daydream;
    scenes.vacationSet = vacation;
    scenes.ObjectPool = pool;
    scenes.pipeline = light;

    auto& tutorials = scene.CreateObject("TutorialController").AddComponent<TutorialController>();

    // Every screen is initialised by the UI root when the scene wakes, open or not.
    Object& ui = scene.CreateObject("UI");
    UIViewHome& homeView = BuildUIViewHome(ui);
    BuildUIViewFlashback(ui);
    Object* albumMark =
        homeView.AlbumButton ? homeView.AlbumButton->GetObject().FindChild("NotificationIcon") : nullptr;
    UIViewAlbum& album = BuildUIViewAlbum(ui, albumMark);
    UIViewVisitVacation& visitVacation = BuildUIViewVisitVacation(ui);
    UIViewVacation& vacationTab = BuildUIViewVacation(ui);
    visitVacation._vacationQuestPanel->_uiProgressBar =
        Handle<VacationUIProgress>(VacationEntryProgress(vacationTab));
    UIViewChangeDecor& changeDecor = BuildUIViewChangeDecor(ui);
    UIViewBoard& boardView = BuildUIViewBoard(ui);
    // [board screens]
    BuildBoardPopups(ui);
    BuildStorageDropTarget(ui, storage, *boardCamera);
    UIViewTop& topBar = BuildUIViewTop(ui);
    UIViewShop& shop = BuildUIViewShop(ui);
    // [store screens]
    AddShopBadges(shop,
                  {boardView.ShopButton.Get(),
                   topBar.ShopButtonBoard ? topBar.ShopButtonBoard->GetObject().GetComponent<RectTransform>()
                                          : nullptr});
    BuildDealCards(shop);
    BuildSpecialOffers(ui, homeView, shop);
    // The holiday controller starts before the holiday offer, whose re-check reads its result.
    scene.CreateObject("HolidayIAPController").AddComponent<HolidayIAPController>();
    BuildUIViewHolidayIAP(ui, &BuildIAPHolidayOfferShop(shop), &BuildIAPHolidayOfferButton(homeView));
    BuildPiggyBank(ui);
    BuildUIViewTrustFund(ui);
    scene.CreateObject("TrustFundController").AddComponent<TrustFundController>().ShopUI =
        BuildShopTrustFundUI(*shop.Sections[static_cast<std::size_t>(ShopSection::TrustFund)]).GetObject();
    // [economy screens]
    BuildUIViewEnergyRefill(ui);
    BuildUIViewDailyMission(ui, homeView.DailyMissionTimerText.Get());
    BuildGiftPanel(ui, gifts);
    BuildUIViewLevelUp(ui, BuildUIViewTakePhoto(ui));
    BuildUIViewDialog(ui);
    BuildUIViewMessage(ui);
    // [home screens]
    BuildUIViewDayDream(ui, daydream_data::Main(scene.GetApp()));
    BuildUIViewVisitDaydream(ui);
    // The testers' screen and its hidden button; nothing here is reached by normal play.
    BuildUIViewDebug(ui);
    // The tutorial sequences and their pointers, over every screen they point into.
    tutorial_registry::BuildTutorialView(ui, tutorials);
    AddScreenCanvas(ui, "UIViewLoadingSpinner", kSpinnerSortOrder)
        .GetObject()
        .AddComponent<UIViewLoadingSpinner>();
    auto& uiPool = ui.CreateChild("UIPool").AddComponent<ObjectPooler>();
    auto& controller = ui.AddComponent<UIController>();
    controller.UIPool = uiPool;
    // [ui pools]
    AddTaskCardPool(uiPool, ui);
    AddTopBarPools(uiPool, ui);
    AddUpgradeTagPool(uiPool, homeView.UpgradeContainer->GetObject());
    AddAlbumPools(uiPool, album);
    AddVacationUpgradeTagPool(uiPool, *visitVacation._tagContainer);
    AddChangeTagPool(uiPool, *changeDecor.ChangeTags);

    BuildLoadingUI(scene);
}

}  // namespace nest
