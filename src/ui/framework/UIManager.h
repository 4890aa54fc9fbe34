#pragma once

#include "ui/framework/UIObject.h"

class GameObject;
class UIGeneratorPanel;
class UILevelUpPanel;
class UIRewardCollectionAnimator;
class UIUpgradingGeneratorPanel;
class UIWarningMarker;

// The root of the interface, on the object named "UIManager": holds the main panels, opens
// them on demand (the scene reaches it through GameSceneManager), runs the start-of-game loading
// wait, and on each refresh pops up what the game state calls for.
//
// The consent, rate-us, story dialog, daily rewards, quests, promotional offer, time skip and
// heroes panels, and the achievement marker's rule, join the root with the issues that build
// their systems; their pop-up rules go into RefreshObject in the order its comment gives.
class UIManager : public UIObject {
public:
    static constexpr const char* ObjectName = "UIManager";
    static constexpr float LoadingSeconds = 5.0f;

    GameObject* LoadingPanel = nullptr;
    UILevelUpPanel* LevelUpPanel = nullptr;
    UIGeneratorPanel* GeneratorPanel = nullptr;
    UIUpgradingGeneratorPanel* UpgradingGeneratorPanel = nullptr;
    UIRewardCollectionAnimator* RewardCollectorAnimator = nullptr;
    UIWarningMarker* AchivementWarning = nullptr;
    UIWarningMarker* UpgradeWarning = nullptr;
    bool loadingComplete = false;

    void Awake() override;

    // The upgrade panel while the generator's upgrade runs, its level panel otherwise.
    void OpenGeneratorPanel(int ID);
    // The quests panel comes with the quests' issue; until then there is nothing to open.
    void OpenQuestPanel() {}
    // Only gems are shown; collected gold flies on its own.
    void ShowCollectAnimation(bool gems, int amount);
    // The pop-up rules.
    void RefreshObject() override;
};
