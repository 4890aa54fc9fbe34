/*
 * Checks which parts of the screen DrawList asks to have drawn again between two frames. Each case
 * gives the operations of the previous and the current frame, and Changed returns the areas that
 * differ, compared here as text. Merge, tested on its own, joins overlapping areas in place.
 */
#include "engine/sdl/DrawList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr SDL_Rect Whole{0, 0, 100, 100};

DrawList::Op Filled(SDL_Rect rect, Uint8 shade = 200) {
    DrawList::Op op;
    op.Fill = true;
    op.Rects[0] = rect;
    op.RectCount = 1;
    op.Color = SDL_Color{shade, shade, shade, 255};
    return op;
}

DrawList ListOf(const std::vector<DrawList::Op>& ops) {
    DrawList list;
    for (const DrawList::Op& op : ops) {
        list.Add(op);
    }
    return list;
}

// Writes each area as "[x,y wxh]" in list order, so the order of the areas is part of every
// comparison.
std::string Describe(const std::vector<SDL_Rect>& areas) {
    std::string text;
    for (const SDL_Rect& area : areas) {
        text += "[" + std::to_string(area.x) + "," + std::to_string(area.y) + " " + std::to_string(area.w) +
                "x" + std::to_string(area.h) + "]";
    }
    return text;
}

struct ChangeCase {
    const char* name;
    std::vector<DrawList::Op> before;
    std::vector<DrawList::Op> now;
    std::string expected;
};

// Only where the operations differ is drawn again: where a moved one was and is now, where one
// changed colour, where one was added or taken away; the first frame is drawn whole.
TEST(DrawListTest, OnlyTheAreasOfOperationsThatDifferAreDrawnAgain) {
    const DrawList::Op ground = Filled(Whole, 50);
    const DrawList::Op house = Filled({10, 10, 20, 20});
    const DrawList::Op figure = Filled({60, 60, 5, 5});
    // Moved by 2 pixels, the figure covers x 60 to 65 before and 62 to 67 after. The two areas
    // overlap and come out as one, 7 wide and 5 high.
    const DrawList::Op figureMoved = Filled({62, 60, 5, 5});
    const DrawList::Op label = Filled({70, 10, 20, 10}, 90);
    // One step of shade is enough to count as a change, with the rectangle left as it was.
    const DrawList::Op labelChanged = Filled({70, 10, 20, 10}, 91);
    // The clip at 50,50 does not touch the rectangle at 0,0, so the operation paints nothing, and
    // its arrival must not cause a redraw.
    DrawList::Op clippedAway = Filled({0, 0, 10, 10});
    clippedAway.Clipped = true;
    clippedAway.Clip = SDL_Rect{50, 50, 10, 10};
    const ChangeCase cases[] = {
        {"the first frame", {}, {ground, house}, "[0,0 100x100]"},
        {"nothing changed", {ground, house, figure}, {ground, house, figure}, ""},
        {"a figure moved",
         {ground, house, figure, label},
         {ground, house, figureMoved, label},
         "[60,60 7x5]"},
        {"a figure moved and a text changed",
         {ground, figure, label},
         {ground, figureMoved, labelChanged},
         "[60,60 7x5][70,10 20x10]"},
        {"a house arrived", {ground, figure}, {ground, house, figure}, "[10,10 20x20]"},
        {"a house went", {ground, house, figure}, {ground, figure}, "[10,10 20x20]"},
        {"a clip leaving nothing to draw adds nothing", {ground, house}, {ground, clippedAway, house}, ""},
    };
    for (const ChangeCase& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(Describe(DrawList::Changed(ListOf(test.before), ListOf(test.now), Whole)), test.expected);
    }
}

TEST(DrawListTest, OverlappingAreasMergeIntoOne) {
    // The third area overlaps the first, and the fourth, starting at 17, overlaps the third, which
    // ends at 18. All three join into one reaching 57 across and 19 down, while the area at 50,50
    // lies below it and stays apart.
    std::vector<SDL_Rect> areas{{0, 0, 10, 10}, {50, 50, 5, 5}, {8, 8, 10, 10}, {17, 17, 40, 2}};
    DrawList::Merge(areas);
    EXPECT_EQ(Describe(areas), "[0,0 57x19][50,50 5x5]");
}

} // namespace
