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
class UIChestPanel;
class UIExtraCashPanel;

// The root of the interface, on the object named "UIManager": holds the main panels, opens
// them on demand (the scene reaches it through GameSceneManager), runs the start-of-game loading
// wait, and on each refresh pops up what the game state calls for. When it wakes it opens the
// consent panel if the player never accepted, and it opens the rate-us panel whenever analytics
// says it is due.
//
// A player coming back is greeted first: the welcome-back screen, then the cards a quit left
// unturned; the other pop-ups wait for both. Then an adventure resolved before the quit opens the
// heroes panel on its claim, once.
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
    UIPanel* QuestPanel = nullptr;
    UIPanel* PromoPanel = nullptr;
    UILevelUpPanel* LevelUpPanel = nullptr;
    UIGeneratorPanel* GeneratorPanel = nullptr;
    UIHeroesPanel* HeroesPanel = nullptr;
    UIUpgradingGeneratorPanel* UpgradingGeneratorPanel = nullptr;
    UIRewardCollectionAnimator* RewardCollectorAnimator = nullptr;
    UIWarningMarker* AchivementWarning = nullptr;
    UIWarningMarker* UpgradeWarning = nullptr;
    UIPanel* TimeSkipPanel = nullptr;
    // The welcome-back screen, the chests menu (whose cards view shows cards left unturned by a
    // quit) and the gem shop.
    UIExtraCashPanel* ExtraCashPanel = nullptr;
    UIChestPanel* ChestPanel = nullptr;
    UIPanel* ShopPanel = nullptr;
    bool loadingComplete = false;

    void Awake() override;
    void OnDestroy() override;

    // The upgrade panel while the generator's upgrade runs, its level panel otherwise.
    void OpenGeneratorPanel(int ID);
    void OpenQuestPanel();
    void OpenTimeSkipPanel();
    // The top bar's offer button and gem counter; nothing while another panel is open.
    void OpenPromoPanel();
    void OpenShopPanel();
    void OpenHeroesPanel();
    // Only gems are shown; collected gold flies on its own.
    void ShowCollectAnimation(bool gems, int amount);
    // The pop-up rules.
    void RefreshObject() override;

private:
    void OpenRatePanel();
    // The welcome-back screen first, then cards a quit left unturned; true while either waits
    // or is open, which holds the other pop-ups back.
    bool GreetReturningPlayer();
    // The heroes panel on the claim of an adventure resolved before this start; true when opened.
    bool ResumeAdventureClaim();
    void UpdateMarkers();

    Event<>::Token _rateUsToken = 0;
    bool _claimFromSave = false;
};
