#pragma once

#include "ui/framework/UIObject.h"

class GameObject;
class UIConsentPanel;
class UIPanel;
class UIRateUsPanel;
class UIGeneratorPanel;
class UIHeroesPanel;
class UILevelUpPanel;
class UIRewardCollectionAnimator;
class UIUpgradingGeneratorPanel;
class UIWarningMarker;

// The root of the interface, on the object named "UIManager": holds the main panels, opens
// them on demand (the scene reaches it through GameSceneManager), runs the start-of-game loading
// wait, and on each refresh pops up what the game state calls for. When it wakes it opens the
// consent panel if the player never accepted, and it opens the rate-us panel whenever analytics
// says it is due.
//
// The story dialog, daily rewards, quests, promotional offer, time skip and heroes panels join
// the root with the issues that build them. Their pop-up rules are in place already and skip a
// panel that is not there yet.
class UIManager : public UIObject {
public:
    static constexpr const char* ObjectName = "UIManager";
    static constexpr float LoadingSeconds = 5.0f;

    UIConsentPanel* ConsentPanel = nullptr;
    GameObject* LoadingPanel = nullptr;
    UIRateUsPanel* RatePanel = nullptr;
    // The story dialog, daily rewards and promotional offer panels; each pop-up rule skips its
    // panel while there is none.
    UIPanel* DialogPanel = nullptr;
    UIPanel* DailyRewardsPanel = nullptr;
    UIPanel* PromoPanel = nullptr;
    UILevelUpPanel* LevelUpPanel = nullptr;
    UIGeneratorPanel* GeneratorPanel = nullptr;
    UIHeroesPanel* HeroesPanel = nullptr;
    UIUpgradingGeneratorPanel* UpgradingGeneratorPanel = nullptr;
    UIRewardCollectionAnimator* RewardCollectorAnimator = nullptr;
    UIWarningMarker* AchivementWarning = nullptr;
    UIWarningMarker* UpgradeWarning = nullptr;
    bool loadingComplete = false;

    void Awake() override;
    void OnDestroy() override;

    // The upgrade panel while the generator's upgrade runs, its level panel otherwise.
    void OpenGeneratorPanel(int ID);
    // The quests panel comes with the quests' issue; until then there is nothing to open.
    void OpenQuestPanel() {}
    void OpenHeroesPanel();
    // Only gems are shown; collected gold flies on its own.
    void ShowCollectAnimation(bool gems, int amount);
    // The pop-up rules.
    void RefreshObject() override;

private:
    void OpenRatePanel();

    Event<>::Token _rateUsToken = 0;
};
