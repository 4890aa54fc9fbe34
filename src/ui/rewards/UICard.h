#pragma once

#include "engine/Component.h"
#include "engine/Picture.h"
#include "engine/widgets/Rect.h"

#include <string>
#include <vector>

class Animator;
class Button;
class GameObject;
class Image;
class Label;
class UICardsPanel;

// One dealt card of an opened chest: lies face down until the player taps it, then turns over
// (it narrows to an edge, shows its face and widens again) and grants its reward through the
// cards panel. A turned card takes no more taps.
class UICard : public Component {
public:
    static constexpr float FlipSeconds = 0.36f;

    Animator* TurnAnimator = nullptr;
    Image* RewardImage = nullptr;
    Image* CardBackgroundImage = nullptr;
    Label* RewardTitle = nullptr;
    Label* RewardText = nullptr;
    std::vector<Picture> CardRarityImage;
    GameObject* CardBack = nullptr;
    GameObject* CardFace = nullptr;
    Button* CardButton = nullptr;

    void SetCard(UICardsPanel& panel, const Picture& rewardImage, const std::string& rewardTitle,
                 const std::string& rewardText, int cardIndex, int animationIndex);
    // The player tapped the card.
    void CardSelected();
    // Face down again, for the next chest.
    void ResetCard();
    bool IsTurned() const { return _turned; }

    void Update(float deltaTime) override;

    // A card view named "Card " + index under `parent`.
    static UICard& CreatePrefab(GameObject& parent, int index, Rect rect);

private:
    void ShowFace(bool face);
    void SetWidthShare(float share);

    UICardsPanel* _panel = nullptr;
    int _cardIndex = 0;
    int _animationIndex = 0;
    bool _turned = false;
    // Seconds into the turn, or below 0 when the card is still.
    float _flipTime = -1.0f;
    Rect _rest;
};
