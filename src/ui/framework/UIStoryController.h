#pragma once

#include "engine/Component.h"
#include "engine/Picture.h"

struct StoryData;
class StoryManager;

// The interface's way to the stories: forwards to the story manager unchanged.
class UIStoryController : public Component {
public:
    static UIStoryController* Instance;

    void Awake() override;
    void OnDestroy() override;

    void StoryFinished(bool right);
    bool StoryReady() const;
    StoryData* GetStory() const;
    const Picture& GetCharacterImage(const StoryData& data, int dialogIndex) const;

private:
    StoryManager* _manager = nullptr;
};
