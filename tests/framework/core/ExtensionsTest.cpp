// Extension operations on values, lists, arrays and transforms.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "framework/core/ArrayExtensions.h"
#include "framework/core/Extensions.h"
#include "framework/core/ListExtensions.h"
#include "framework/core/TransformExtensions.h"
#include "support/TestWorld.h"

namespace VeyraEngine::Extensions {
namespace {

// Runs the extension helpers on small inputs whose results can be worked out by hand. The sequence
// tests cover a lazy view, in-place changes and filtered copies, with empty lists and searches
// without a match as edge cases. The shuffle test reseeds the shared random generator to get the
// same order twice. The transform tests build a chain of three objects and ask about the ancestors
// of each.
TEST(Extensions, DistinctByIsLazyAndKeepsTheFirstOfEachKey) {
    std::vector<std::string> words{"apple", "avocado", "banana"};
    int keyCalls = 0;
    auto distinct = Extensions::DistinctBy(words, [&](const std::string& w) {
        ++keyCalls;
        return w[0];
    });
    EXPECT_EQ(keyCalls, 0) << "nothing is walked before enumeration";
    std::vector<std::string> first;
    for (const std::string& w : distinct) first.push_back(w);
    EXPECT_EQ(first, (std::vector<std::string>{"apple", "banana"}));
    // The view has to read the vector itself, not a copy or old iterators. It also has to forget
    // the keys of the first pass, or the second would yield neither "apple" nor "banana".
    // "blueberry" is dropped because 'b' is already taken by "banana".
    words.push_back("cherry");
    words.push_back("blueberry");
    std::vector<std::string> second;
    for (const std::string& w : distinct) second.push_back(w);
    EXPECT_EQ(second, (std::vector<std::string>{"apple", "banana", "cherry"})) << "walks the source again";
}

TEST(Extensions, NotAndToBool) {
    const Predicate<int> positive = [](const int& n) { return n > 0; };
    const auto notPositive = Extensions::Not(positive);
    EXPECT_TRUE(notPositive(-1));
    EXPECT_FALSE(notPositive(3));
    // Any value other than zero counts as true, negative ones included.
    EXPECT_TRUE(Extensions::ToBool(-5));
    EXPECT_FALSE(Extensions::ToBool(0));
}

TEST(ListExtensions, ForWhereAndTrueForAny) {
    std::vector<int> list{1, 2, 3, 4};
    std::string trace;
    ListExtensions::For(
        list,
        [&](int& n) {
            trace += std::to_string(n);
            // The element arrives by reference, so this changes the list itself. The trace is
            // taken before the change and therefore shows the old values.
            n *= 10;
        },
        [&] { trace += "!"; });
    // The single "!" at the end shows that the second callback runs once, after the last element.
    EXPECT_EQ(trace, "1234!");
    EXPECT_EQ(list, (std::vector<int>{10, 20, 30, 40}));
    // The list holds 10 to 40 by now, so the bounds 15 and 35 pick 20 and 30.
    EXPECT_EQ(ListExtensions::Where(list, [](const int& n) { return n > 15 && n < 35; }), (std::vector<int>{20, 30}));
    EXPECT_TRUE(ListExtensions::TrueForAny(list, [](const int& n) { return n == 40; }));
    // With no elements the answer is false, even for a predicate that accepts everything.
    EXPECT_FALSE(ListExtensions::TrueForAny(std::vector<int>{}, [](const int&) { return true; }));
}

TEST(ListExtensions, ShuffleIsASeededPermutation) {
    testing_support::TestWorld world;
    std::vector<int> empty, one{9};
    EXPECT_TRUE(ListExtensions::Shuffle(empty).empty());
    EXPECT_EQ(ListExtensions::Shuffle(one), (std::vector<int>{9}));

    std::vector<int> base(20);
    for (int k = 0; k < 20; ++k) base[static_cast<std::size_t>(k)] = k;
    engine::Random::InitState(3);
    std::vector<int> a = base;
    ListExtensions::Shuffle(a);
    engine::Random::InitState(3);
    std::vector<int> b = base;
    // The list is shuffled in place and returned by reference, which the equal addresses prove.
    EXPECT_EQ(&ListExtensions::Shuffle(b), &b);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, base);
    // Sorting brings back 0 to 19, so the shuffle neither lost nor repeated a value.
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, base);
}

TEST(ArrayExtensions, FirstSelectWhere) {
    const std::vector<int> numbers{3, 8, 5, 12};
    EXPECT_EQ(ArrayExtensions::First(numbers, [](const int& n) { return n > 4; }), 8);
    // Without a match the result is the default value of the element type: 0 here, an empty string
    // below.
    EXPECT_EQ(ArrayExtensions::First(numbers, [](const int& n) { return n > 100; }), 0);
    const std::vector<std::string> none;
    EXPECT_EQ(ArrayExtensions::First(none, [](const std::string&) { return true; }), "");
    EXPECT_EQ(ArrayExtensions::Select(numbers, [](int n) { return std::to_string(n); }),
              (std::vector<std::string>{"3", "8", "5", "12"}));
    EXPECT_EQ(ArrayExtensions::Where(numbers, [](const int& n) { return n % 2 == 0; }), (std::vector<int>{8, 12}));
}

TEST(TransformExtensions, AncestorsOnlyFromTheParentUp) {
    testing_support::TestWorld world;
    engine::GameObject* root = world.Create("root");
    engine::GameObject* middle = world.Create("middle", &root->transform());
    engine::GameObject* leaf = world.Create("leaf", &middle->transform());
    // The name is copied into the returned lambda, because the parameter is gone by the time the
    // predicate runs.
    const auto named = [](std::string n) {
        return [n](const engine::Transform& t) { return t.gameObject().name() == n; };
    };

    // The root has no ancestors: "any" is false though the predicate accepts all, and "all" is
    // true though it rejects all.
    EXPECT_FALSE(
        TransformExtensions::TrueForAnyParent(root->transform(), [](const engine::Transform&) { return true; }));
    EXPECT_TRUE(
        TransformExtensions::TrueForAllParent(root->transform(), [](const engine::Transform&) { return false; }));
    EXPECT_TRUE(TransformExtensions::TrueForAnyParent(leaf->transform(), named("root")));
    EXPECT_FALSE(TransformExtensions::TrueForAnyParent(leaf->transform(), named("leaf"))) << "itself is not tested";
    // The ancestors of the leaf are middle and root, and root fails the test for "middle".
    EXPECT_FALSE(TransformExtensions::TrueForAllParent(leaf->transform(), named("middle")));
    EXPECT_TRUE(TransformExtensions::TrueForAllParent(middle->transform(), named("root")));
}

}  // namespace
}  // namespace VeyraEngine::Extensions
