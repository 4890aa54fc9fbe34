#pragma once

#include <vector>

class GameObject;
class UIBottomPanel;
class UIManager;
class World;

// What a panel's prefab code gets to build its part of the interface: the layers of the canvas
// (drawn in this order, so later layers cover earlier ones), the root and the bottom bar.
struct InterfaceBuild {
    World& world;
    GameObject& Canvas;
    // Always on the main screen: the top bar, the next-goal panel, the collect animation.
    GameObject& HudLayer;
    // The bottom bar with its drawer of menus, and the screen that dims the scene behind it.
    GameObject& MenuLayer;
    // Panels opened over the scene: the generator panels, the level-up panel.
    GameObject& PanelLayer;
    // Small pop-ups over everything but the loading screen.
    GameObject& PopupLayer;
    UIManager& Manager;
    UIBottomPanel* BottomPanel = nullptr;
};

// Builds one part of the interface: creates its objects under the layers and fills the root's
// and the bottom bar's references to them.
using InterfacePrefab = void (*)(InterfaceBuild&);

// The interface scene: the refresh clock, the controllers, the "Canvas" with its layers, the
// "UIManager" root, the bottom bar and its settings menu, every prefab of InterfacePrefabs() and
// last the loading screen. Runs after start-up has initialised every manager.
void BuildInterfaceScene(World& world);
void BuildInterfaceScene(World& world, const std::vector<InterfacePrefab>& prefabs);
