#pragma once

#include "ui/framework/UIPanel.h"

class AudioSource;
class GameObject;
class Label;
class UIShowHide;
struct InterfaceBuild;

// The settings menu of the bottom bar: music and sounds switches, the frame rate, hiding the
// interface, restoring purchases and quitting. Music and sounds start on at every start of the
// game and are not saved; the frame rate is remembered in the data folder.
class UIMenuPanel : public UIPanel {
public:
    AudioSource* MusicSource = nullptr;
    Label* ShowHideText = nullptr;
    UIShowHide* ShowHideManager = nullptr;
    GameObject* OnMusicButton = nullptr;
    GameObject* OffMusicButton = nullptr;
    GameObject* OnSoundButton = nullptr;
    GameObject* OffSoundButton = nullptr;
    GameObject* RestorePurchaseButton = nullptr;
    // Play statistics: shows whether the player consented, and gives or withdraws consent.
    GameObject* OnStatisticsButton = nullptr;
    GameObject* OffStatisticsButton = nullptr;
    // Frame rate: smooth (60 a second) or battery (30); the face shown is the one in use.
    GameObject* SmoothFramesButton = nullptr;
    GameObject* BatteryFramesButton = nullptr;
    bool musicOn = true;
    bool soundsOn = true;

    void OpenPanel() override;
    void ClosePanel() override;
    void RefreshObject() override {}

    void TurnMusic();
    void TurnSounds();
    void TurnStatistics();
    // Switches between the smooth and the battery frame rate and remembers the choice.
    void TurnFrameRate();
    void ShowHideUI();
    // Asks the platform layer to end the game (it saves on the way out).
    void ExitGame();
    // Only Apple's stores restore; elsewhere the store logs that it cannot.
    void RestorePurchase();

    // The menu on the bottom bar's sheet, with the show-interface button in the pop-up layer.
    static UIMenuPanel& CreatePrefab(InterfaceBuild& build);

private:
    void RedrawSwitches();
};
