#pragma once

#include "engine/Component.h"
#include "engine/Picture.h"
#include "engine/widgets/Rect.h"

#include <string>

class GameObject;
class Image;
class Label;

// One character of the collection: won, the portrait in full colour with its name; still to be
// won, its silhouette filled in proportion to its unlock points, with the points and the target.
class UICharacterBox : public Component {
public:
    Image* CharacterBackground = nullptr;
    Image* CharacterShadow = nullptr;
    Image* CharacterFilling = nullptr;
    Label* CharacterName = nullptr;
    Label* LevelText = nullptr;
    Label* CharacterPartsText = nullptr;
    Picture UnlockedBackground{"art/characters/box_won"};
    Picture LockedBackground{"art/characters/box_locked"};
    bool UnlockedPanel = false;

    void SetPanel(const std::string& name, const Picture& carImage, const Picture& shadowImage,
                  bool unlocked);
    void UpdatePanel(bool unlocked, int upgradePoints, int requiredPoints);

    // A box named "CharacterBox " + index.
    static UICharacterBox& CreatePrefab(GameObject& parent, int index, Rect rect);
};
