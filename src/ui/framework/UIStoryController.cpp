/*
 * Lets panels read and finish the current story through a static Instance, set in Awake once the
 * story manager has been looked up.
 */
#include "ui/framework/UIStoryController.h"

#include "engine/World.h"
#include "meta/StoryManager.h"

UIStoryController* UIStoryController::Instance = nullptr;

void UIStoryController::Awake() {
    _manager = world().FindObjectOfType<StoryManager>();
    Instance = this;
}

void UIStoryController::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void UIStoryController::StoryFinished(bool right) {
    _manager->StoryFinished(right);
}
bool UIStoryController::StoryReady() const {
    return _manager->StoryReady();
}
StoryData* UIStoryController::GetStory() const {
    return _manager->GetStory();
}
// Takes the story by reference, so a pointer from GetStory must be non-null before it is
// dereferenced for this call.
const Picture& UIStoryController::GetCharacterImage(const StoryData& data, int dialogIndex) const {
    return _manager->GetCharacterImage(data, dialogIndex);
}
