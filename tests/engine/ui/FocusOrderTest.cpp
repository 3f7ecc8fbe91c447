// Focus order on screen: rows in reading order either way, and the nearest control each way.
#include "engine/render/TextLanguage.h"
#include "engine/ui/FocusOrder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::FocusDirection;
using engine::Rect;

// A menu like the game's: two top corners, a screen-high start control, a bottom bar of three.
const std::vector<Rect> kMenu{
    {440, 20, 80, 80},   // 0 top right
    {0, 0, 540, 960},    // 1 the whole screen
    {16, 876, 170, 68},  // 2 bottom left
    {20, 20, 80, 80},    // 3 top left
    {456, 876, 68, 68},  // 4 bottom right
    {304, 880, 68, 60},  // 5 bottom middle, a little shorter
};

TEST(FocusOrder, ReadsRowsFromTheTopInTheLanguagesDirection) {
    EXPECT_EQ(engine::FocusReadingOrder(kMenu, false), (std::vector<std::size_t>{3, 0, 1, 2, 5, 4}));
    EXPECT_EQ(engine::FocusReadingOrder(kMenu, true), (std::vector<std::size_t>{0, 3, 1, 4, 5, 2}));
    EXPECT_TRUE(engine::FocusReadingOrder({}, false).empty());
}

// A 3 x 2 grid of cells 100 wide and 50 high.
TEST(FocusOrder, ArrowsMoveToTheNearestCellThatWayAndStopAtTheEdge) {
    std::vector<Rect> grid;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) grid.push_back({col * 110.0f, row * 60.0f, 100, 50});
    struct Case {
        std::size_t from;
        FocusDirection way;
        std::optional<std::size_t> to;
    };
    const Case cases[] = {
        {0, FocusDirection::Right, 1},
        {1, FocusDirection::Right, 2},
        {2, FocusDirection::Right, std::nullopt},
        {4, FocusDirection::Left, 3},
        {0, FocusDirection::Down, 3},
        {5, FocusDirection::Up, 2},
        {3, FocusDirection::Up, 0},
        {3, FocusDirection::Down, std::nullopt},
        {9, FocusDirection::Up, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::FocusNeighbour(grid, c.from, c.way), c.to) << c.from << " way " << static_cast<int>(c.way);
}

TEST(FocusOrder, KnowsTheLanguagesWrittenRightToLeft) {
    for (const char* code : {"ar", "ar-EG", "he", "fa_IR"}) EXPECT_TRUE(engine::WritesRightToLeft(code)) << code;
    for (const char* code : {"", "en", "arn", "zh-tw", "th"}) EXPECT_FALSE(engine::WritesRightToLeft(code)) << code;
}

}  // namespace
