#pragma once

#include "ui/framework/UIPanel.h"

#include <vector>

class Button;
class GameObject;
class Image;
class Label;
struct InterfaceBuild;
struct StoryData;

// The story dialog: the waiting story's title over one of the backgrounds, the speaker of each
// line with their picture and name, the line itself, and the answers. Every line but the last
// offers "Next"; the last offers the story's question (yes and no) and its rewards, each of which
// answers yes. Closing it in any way finishes the story, which pays its rewards.
class UIDialogPanel : public UIPanel {
public:
    static constexpr int Backgrounds = 3;

    Label* TitleText = nullptr;
    Label* DialogText = nullptr;
    Label* SpeakerName = nullptr;
    Image* CharacterImage = nullptr;
    std::vector<GameObject*> DialogImages;
    Button* YesDecisionButton = nullptr;
    Button* NoDecisionButton = nullptr;
    Button* ChestButton = nullptr;
    Button* CoinsButton = nullptr;
    Button* GemsButton = nullptr;
    Button* BoostButton = nullptr;
    Label* CoinsAmount = nullptr;
    Label* GemsAmount = nullptr;
    int currentDialog = 0;
    bool rightPicked = false;

    void OpenPanel() override;
    void ClosePanel() override;
    void RefreshObject() override {}
    // The next line, or with the last one the answer, which closes the panel.
    void NextDialog(bool right);
    const StoryData* Story() const { return _data; }

    // The panel in the pop-up layer, handed to the root.
    static void CreatePrefab(InterfaceBuild& build);

private:
    void SetStory();
    void SetDialog();
    void SetDialogImage();
    void ArrangeAnswers();

    StoryData* _data = nullptr;
    Label* _yesText = nullptr;
    GameObject* _answers = nullptr;
};
