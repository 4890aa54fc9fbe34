#pragma once

#include "engine/Transform.h"
#include "ui/framework/UIObject.h"

#include <string>
#include <vector>

class GameObject;
class SceneLabel;

// A small pool of floating texts above a building ("+$12.5"). Each text shows for ShowingTime
// seconds of game ticks, counted on the interface refresh, then goes back to the pool; when every
// label is showing, a new text is dropped. While showing, a text rises and fades out.
class UITextSpawner : public UIObject {
public:
    float ShowingTime = 2.0f;
    std::vector<SceneLabel*> TextPanels;
    std::vector<bool> ActiveTexts;
    std::vector<float> Timers;
    bool IsRootTextDisplayer = false;
    // How far a text rises over its showing time, in scene units.
    float RiseHeight = 0.12f;

    void Awake() override;
    void Update(float deltaTime) override;
    void RefreshObject() override;

    void SetText(const std::string& text);
    void SetTextInPosition(const std::string& text, const Vector3& position);
    // As SetText, but when every label is showing the oldest text makes way for this one.
    void ReplaceText(const std::string& text);
    // Moves where the texts rise from (local to the spawner), for the texts still to come.
    void SetOrigin(const Vector3& position);

    // The pool of `size` labels under `parent`, named "Floating Text 0"..., rising from `lift`.
    static UITextSpawner& CreatePrefab(GameObject& parent, int size, float lift);

private:
    int TakeFreeLabel();
    void Release(std::size_t index);

    std::vector<Vector3> _restPositions;
    std::vector<float> _ages;
    float _sinceRefresh = 0.0f;
    float _refreshSeconds = 0.0f;
};
