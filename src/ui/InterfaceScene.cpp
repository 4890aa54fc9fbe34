/*
 * Assembles the whole interface in one pass, in an order that later steps depend on. Shared state
 * is reset first, then come the controllers and sounds, the canvas with its layers, the bottom bar
 * and settings, the panels from the prefab list, and the loading screen. An InterfaceBuild carries
 * the layers, the manager and the bottom bar to each prefab function. Objects whose references
 * must be set before they start are kept inactive meanwhile, the UIManager root among them until
 * the very end.
 */
#include "ui/InterfaceScene.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "ui/InterfacePrefabs.h"
#include "ui/framework/UIAchivementsController.h"
#include "ui/framework/UIAnalyticsController.h"
#include "ui/framework/UICharactersController.h"
#include "ui/framework/UIChestsController.h"
#include "ui/framework/UICollectiblesController.h"
#include "ui/framework/UIDailyRewardsController.h"
#include "ui/framework/UIEconomyController.h"
#include "ui/framework/UIGeneratorsController.h"
#include "ui/framework/UIHeroesController.h"
#include "ui/framework/UIIAPStoreController.h"
#include "ui/framework/UILoadingPanel.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPersistencyController.h"
#include "ui/framework/UIPlayerController.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIPremiumCurrencyController.h"
#include "ui/framework/UIQuestsController.h"
#include "ui/framework/UIRefreshManager.h"
#include "ui/framework/UIRewardsController.h"
#include "ui/framework/UIStoryController.h"
#include "ui/framework/UIStyle.h"
#include "ui/framework/UITimeSkipController.h"
#include "ui/framework/UITownsController.h"
#include "ui/framework/UIUpgradesController.h"
#include "ui/framework/UIVideosController.h"
#include "ui/main/UITextSpawner.h"
#include "ui/menus/UIAudioManager.h"
#include "ui/menus/UIBackKey.h"
#include "ui/menus/UIBottomPanel.h"
#include "ui/menus/UIMenuPanel.h"
#include "ui/menus/UIShowHide.h"
#include "ui/menus/UIShowLevelUpTebbo.h"
#include "ui/meta/UIResourceSpawningManager.h"

namespace {

// Twice as often as the game ticks by default: balances look live, idle frames stay cheap.
constexpr float RefreshInterval = 0.25f;

// An empty rectangle with the Stretch anchor makes the layer fill its parent.
GameObject& Layer(GameObject& canvas, const char* name) {
    return UIPrefabs::Node(canvas, name, Rect{0, 0, 0, 0}, Anchor::Stretch);
}

// Creates the cover straight on the canvas rather than in a layer, so its place in the drawing
// order comes from when this is called.
void BuildLoadingScreen(World& world, GameObject& canvas) {
    GameObject& cover =
        UIPrefabs::Panel(canvas, "LoadingScreen", Rect{0, 0, 0, 0}, UIStyle::SkyTop, 0.0f, Anchor::Stretch)
            .gameObject();
    // The cover takes the touches itself, so they do not reach the panels under it.
    cover.GetComponent<Image>()->RaycastTarget = true;
    auto& title = UIPrefabs::Text(cover, "LoadingTitle", Rect{0, -120, 1000, 160}, "Quillbrook", 120.0f,
                                  UIStyle::WhiteText, Anchor::Center);
    title.Bold = true;
    UIPrefabs::Text(cover, "LoadingText", Rect{0, 80, 800, 80}, "Loading...", UIStyle::BodySize,
                    UIStyle::Text, Anchor::Center);
    GameObject& loader = world.CreateGameObject("UILoadingPanel");
    // Inactive until LoadingPanel points at the cover, so the component does not start without it.
    loader.SetActive(false);
    loader.AddComponent<UILoadingPanel>().LoadingPanel = &cover;
    loader.SetActive(true);
}

// The manager and its three audio sources sit on one object, so the pointers it holds are to its
// own neighbours and live as long as they do.
void BuildSharedSounds(World& world) {
    GameObject& object = world.CreateGameObject("UIAudioManager");
    auto& manager = object.AddComponent<UIAudioManager>();
    manager.CoinCollect = &object.AddComponent<AudioSource>("audio/coin");
    manager.Chime = &object.AddComponent<AudioSource>("audio/chime");
    manager.LevelUp = &object.AddComponent<AudioSource>("audio/levelup");
}

} // namespace

void BuildInterfaceScene(World& world) {
    BuildInterfaceScene(world, InterfacePrefabs());
}

// Takes the list of prefabs from the caller, so an interface can be built with other panels or
// none; the controllers, layers, bottom bar, settings and loading screen are made either way.
void BuildInterfaceScene(World& world, const std::vector<InterfacePrefab>& prefabs) {
    // A new interface starts with no open panel, an empty broadcast and the sound on.
    UIRefreshManager::ResetShared();
    AudioSource::SetMasterVolume(1.0f);

    world.CreateGameObject("UIRefreshManager").AddComponent<UIRefreshManager>().tickTime = RefreshInterval;
    // One object holds all the controllers. They are added before any panel is built, so panel
    // code can already find them.
    GameObject& controllers = world.CreateGameObject("UIControllers");
    controllers.AddComponent<UIEconomyController>();
    controllers.AddComponent<UIPlayerController>();
    controllers.AddComponent<UITownsController>();
    controllers.AddComponent<UIGeneratorsController>();
    controllers.AddComponent<UIUpgradesController>();
    controllers.AddComponent<UIQuestsController>();
    controllers.AddComponent<UICharactersController>();
    controllers.AddComponent<UIChestsController>();
    controllers.AddComponent<UIIAPStoreController>();
    controllers.AddComponent<UIAchivementsController>();
    controllers.AddComponent<UIPremiumCurrencyController>();
    controllers.AddComponent<UIDailyRewardsController>();
    controllers.AddComponent<UITimeSkipController>();
    controllers.AddComponent<UIStoryController>();
    controllers.AddComponent<UIHeroesController>();
    controllers.AddComponent<UICollectiblesController>();
    controllers.AddComponent<UIRewardsController>();
    controllers.AddComponent<UIAnalyticsController>();
    controllers.AddComponent<UIVideosController>();
    controllers.AddComponent<UIPersistencyController>();
    BuildSharedSounds(world);
    // Before the root text display, which hands itself to it when it wakes.
    world.CreateGameObject("UIResourceSpawningManager").AddComponent<UIResourceSpawningManager>();
    GameObject& pickupTexts = world.CreateGameObject("PickupTexts");
    // Kept inactive so that IsRootTextDisplayer is set before the display wakes and reads it.
    pickupTexts.SetActive(false);
    UITextSpawner::CreatePrefab(pickupTexts, 4, 0.3f).IsRootTextDisplayer = true;
    pickupTexts.SetActive(true);

    GameObject& canvas = world.CreateGameObject(Canvas::ObjectName);
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>(Rect{0, 0, Canvas::Width, Canvas::Height});
    // Creation order is drawing order: a layer added between these lines would cover those above
    // it and lie under those below.
    GameObject& hud = Layer(canvas, "HudLayer");
    GameObject& menus = Layer(canvas, "MenuLayer");
    GameObject& panels = Layer(canvas, "PanelLayer");
    GameObject& popups = Layer(canvas, "PopupLayer");

    GameObject& root = world.CreateGameObject(UIManager::ObjectName);
    // Prefab functions fill in the manager's references while it is inactive; it is switched on
    // once they are complete.
    root.SetActive(false);
    auto& manager = root.AddComponent<UIManager>();

    // BottomPanel is null only while the bottom bar itself is being made. The next line sets it,
    // so the settings menu and every prefab in the list can use it.
    InterfaceBuild build{world, canvas, hud, menus, panels, popups, manager, nullptr};
    build.BottomPanel = &UIBottomPanel::CreatePrefab(build);
    UIMenuPanel& settings = UIMenuPanel::CreatePrefab(build);
    world.CreateGameObject(UIBackKey::ObjectName).AddComponent<UIBackKey>().BottomPanel = build.BottomPanel;
    GameObject& tebbo = world.CreateGameObject("UIShowLevelUpTebbo");
    tebbo.AddComponent<UIShowLevelUpTebbo>();
    // The order of the list counts: within a layer, a panel built later is drawn over those before
    // it.
    for (InterfacePrefab prefab : prefabs) {
        prefab(build);
    }
    // The settings menu's show and hide list covers the main screen's bars and menus; the panel
    // and pop-up layers are left out.
    settings.ShowHideManager->UIObjects = {&hud, &menus};

    // Comes after all the prefabs, so the cover lies over the pop-ups too.
    BuildLoadingScreen(world, canvas);
    // Looked up by name, so this has to match the name given in BuildLoadingScreen and run after
    // it.
    manager.LoadingPanel = world.Find("LoadingScreen");
    root.SetActive(true);
}
