/*
 * Numbers and marks the rungs of the ladder strip. CreatePrefab builds the widgets and appends
 * them to three parallel lists; SetLevel then rewrites them for a level, using one position for
 * all three, so each list must hold Steps entries. The numbers stay blank until the first
 * SetLevel.
 */
#include "ui/heroes/UILevelStepper.h"

#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "heroes/AdventuresManager.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"

#include <algorithm>

void UILevelStepper::SetLevel(int level) {
    level = std::max(level, 1);
    // Integer division finds the first rung of the page: level 7 gives 6 / 5 * 5 + 1 = 6, so rungs
    // 6 to 10 show with the pointer at position 1. Level 5 still gives 1, with the pointer at
    // position 4.
    const int first = (level - 1) / Steps * Steps + 1;
    for (int i = 0; i < Steps; ++i) {
        const auto step = static_cast<std::size_t>(i);
        const int rung = first + i;
        LevelPointer[step]->SetActive(i == (level - 1) % Steps);
        LevelNumbers[step]->Text = std::to_string(rung);
        TicketMarks[step]->SetActive(rung % AdventuresManager::RungsPerTicket == 0);
    }
}

UILevelStepper& UILevelStepper::CreatePrefab(GameObject& parent, float top) {
    GameObject& root = UIPrefabs::Node(parent, "LevelStepper", Rect{24, top, 1032, 272});
    auto& stepper = root.AddComponent<UILevelStepper>();
    UIPrefabs::Picture(root, "LevelStepperRope", Rect{60, 150, 912, 48}, "art/heroes/ladder_rope");
    constexpr float step = 1032.0f / Steps;
    for (int i = 0; i < Steps; ++i) {
        const std::string index = std::to_string(i);
        // Centres the 176 wide rung in its 206.4 wide column: the first starts at 15.2, the last
        // at 840.8.
        const float x = step * static_cast<float>(i) + (step - 176.0f) * 0.5f;
        GameObject& rung =
            UIPrefabs::Picture(root, "LevelRung" + index, Rect{x, 84, 176, 176}, "art/heroes/rung")
                .gameObject();
        auto& number = UIPrefabs::Text(rung, "LevelNumber" + index, Rect{0, 30, 176, 96}, "",
                                       UIStyle::NumberSize, UIStyle::Text);
        number.Bold = true;
        stepper.LevelNumbers.push_back(&number);
        stepper.LevelPointer.push_back(&UIPrefabs::Picture(root, "LevelPointer" + index,
                                                           Rect{x + 44, 0, 88, 88}, "art/heroes/rung_pointer")
                                            .gameObject());
        stepper.TicketMarks.push_back(
            &UIPrefabs::Picture(rung, "LevelTicket" + index, Rect{112, 112, 72, 72}, "art/icons/tickets")
                 .gameObject());
    }
    return stepper;
}
