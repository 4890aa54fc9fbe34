#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

class UIManager;

// The main scene's way to the interface: scene objects ask it to open panels. When it first
// becomes active it finds the "UIManager" root and hands the scene objects that joined Refresh
// so far to the interface's refresh broadcast, once; objects joining later are not handed on.
// Build it after the scene objects that join Refresh.
class GameSceneManager : public Component {
public:
    static GameSceneManager* Instance;
    // Scene objects that redraw on the interface refresh.
    static Event<> Refresh;

    void Awake() override;
    void OnDestroy() override;

    void OpenGeneratorPanel(int ID);
    void OpenQuestPanel();
    void ShowCollectAnimation(bool gems, int amount);

private:
    UIManager* _manager = nullptr;
};
