#pragma once

#include "ui/framework/UIObject.h"

class Animator;
class GameObject;

// A boat of the fleet in the river: it rests at the pier and sails out of sight while its quest
// runs ("onQuest", the "Ship_Idle_Sea" state), comes home when the quest is done and wears a
// marker until the quest is collected. Boats not in the fleet yet are not shown. Redraws on the
// interface refresh.
class UIQuestObjectAnimator : public UIObject {
public:
    static constexpr const char* OnQuest = "onQuest";
    static constexpr const char* AtSea = "Ship_Idle_Sea";

    Animator* ObjectAnimation = nullptr;
    int ID = 0;
    GameObject* Model = nullptr;
    GameObject* ActionMarker = nullptr;

    void Start() override;
    void Update(float deltaTime) override;
    void RefreshObject() override;

    // The boat of unit `id`, named "Boat " + id, moored at (x, z) in `parent`.
    static UIQuestObjectAnimator& CreatePrefab(GameObject& parent, int id, int index, float x, float z);

private:
    bool SailingOut() const;
    float _markerTime = 0.0f;
};
