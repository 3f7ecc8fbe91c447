// UtilManager's weighted draw: the row whose share holds the value, empty tables, kinds, colours.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "game/UtilManager.h"

namespace {

using Zelvo::Wibblo::CircleColor;
using Zelvo::Wibblo::E_CircleType;
using Zelvo::Wibblo::UtilManager;

// Checks a draw that picks one table row with a chance in proportion to its weight. Pick takes the
// position in the table as a number u from 0 to 1, which lets the boundaries be tested exactly,
// while Random draws from the global generator and is tested by counting. Rows built here get red
// values of 0.1, 0.2 and so on, and IndexOf uses that colour to tell which row a draw returned.
std::vector<CircleColor> Table(std::initializer_list<int> weights) {
    std::vector<CircleColor> rows;
    int i = 0;
    for (int w : weights) rows.push_back({engine::Color(0.1f * ++i, 0, 0, 1), w, E_CircleType::add_scroe});
    return rows;
}

// A drawn row is a value without its position, so the colour serves as the key. That works only
// while the colours in a table differ; the first match wins, and -1 means that no row has the
// colour.
int IndexOf(const std::vector<CircleColor>& table, const CircleColor& row) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i]._color == row._color) return static_cast<int>(i);
    return -1;
}

TEST(WeightedDraw, PicksTheRowWhoseShareHoldsTheValue) {
    struct Case {
        std::vector<int> weights;
        float u;
        int expected;
    };
    // The value compared with the shares is u times the sum of the weights. For {1, 3} the sum is
    // 4: u = 0.24 gives 0.96, inside row 0, and u = 0.25 gives 1, where row 1 begins. For {2, 0,
    // 2}, u = 0.5 gives 2, and the empty share of row 1 is passed over. At u = 1 the value lies
    // past the last share, and row 0 is the result.
    const Case cases[] = {
        {{4}, 0.0f, 0},       {{4}, 0.5f, 0},       {{4}, 1.0f, 0},       // one row always
        {{1, 3}, 0.0f, 0},    {{1, 3}, 0.24f, 0},   {{1, 3}, 0.25f, 1},   // a boundary goes to the later row
        {{1, 3}, 0.99f, 1},   {{0, 5}, 0.0f, 1},    {{0, 5}, 0.999f, 1},  // weight 0 is never drawn...
        {{0, 5}, 1.0f, 0},    {{2, 2, 2}, 1.0f, 0},                       // ...except as the first row at u = 1
        {{2, 0, 2}, 0.5f, 2},
    };
    for (const Case& c : cases) {
        std::vector<CircleColor> table;
        for (int w : c.weights) table.push_back({engine::Color(0.1f * (table.size() + 1), 0, 0, 1), w, {}});
        const auto row = UtilManager::Pick(table, c.u);
        // Stops before the optional is dereferenced on the next line, which would be undefined
        // behaviour for an empty one.
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(IndexOf(table, *row), c.expected) << "u = " << c.u << ", " << c.weights.size() << " rows";
    }
}

TEST(WeightedDraw, AbsentOrEmptyTableGivesNone) {
    const std::vector<CircleColor> empty;
    EXPECT_FALSE(UtilManager::_.Random(nullptr).has_value());
    EXPECT_FALSE(UtilManager::_.Random(&empty).has_value());
}

TEST(WeightedDraw, GlobalGeneratorFollowsTheWeights) {
    // The fixed seed makes the counts the same on each run, so the tolerance below cannot fail by
    // chance from one run to the next.
    engine::Random::InitState(1234);
    const auto table = Table({1, 3});
    int counts[2] = {0, 0};
    for (int i = 0; i < 8000; ++i) ++counts[IndexOf(table, *UtilManager::_.Random(&table))];
    // Of 8000 draws about 2000 should give row 0 and 6000 row 1, a ratio of 3.
    EXPECT_NEAR(counts[1] / static_cast<double>(counts[0]), 3.0, 0.25);

    const auto zeroFirst = Table({0, 5});
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(IndexOf(zeroFirst, *UtilManager::_.Random(&zeroFirst)), 1);
}

TEST(WeightedDraw, KeepsTheRowsKindAndColour) {
    std::vector<CircleColor> table = {{engine::Color(0.2f, 0.4f, 0.6f, 1), 1, E_CircleType::remove_length}};
    const auto row = UtilManager::Pick(table, 0.3f);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->type, E_CircleType::remove_length);
    EXPECT_EQ(row->_color, engine::Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(CircleColor{}.type, E_CircleType::add_scroe_length) << "the default kind";
}

}  // namespace
