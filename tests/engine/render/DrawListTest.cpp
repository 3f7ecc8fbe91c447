// DrawList: each command names its own text and picture after the side tables are reused.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"

namespace {

using engine::Color;
using engine::DrawList;

// Texts and pictures live in side tables that outlast a frame: each command must still name its
// own entry after the tables were reused, and a frame must not see the last one's entries.
TEST(DrawList, CommandsNameTheirOwnTextsAndPicturesFrameAfterFrame) {
    const auto a = std::make_shared<engine::Texture2D>(2, 2);
    const auto b = std::make_shared<engine::Texture2D>(3, 3);
    DrawList list;
    list.Begin(100, 100, Color::black());
    list.Text({0, 0}, {10, 10}, "a text longer than any short string buffer", {});
    list.Quad({0, 0}, {1, 1}, Color::white(), a);
    list.Quad({0, 0}, {1, 1}, Color::white(), a);
    list.Quad({0, 0}, {1, 1}, Color::white());
    list.Quad({0, 0}, {1, 1}, Color::white(), b);
    list.Quad({0, 0}, {1, 1}, Color::white(), a);
    engine::TextStyle big;
    big.fontSize = 40;
    list.Text({0, 0}, {10, 10}, "second", big);
    const auto& first = list.commands();
    EXPECT_EQ(list.textOf(first[0]).text, "a text longer than any short string buffer");
    const std::shared_ptr<engine::Texture2D> expected[] = {a, a, nullptr, b, a};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(list.textureOf(first[i + 1]), expected[i]) << "quad " << i;
    EXPECT_EQ(list.textOf(first[6]).text, "second");
    EXPECT_EQ(list.textOf(first[6]).style.fontSize, 40);

    list.Begin(100, 100, Color::black());
    EXPECT_TRUE(list.texts().empty());
    list.Text({0, 0}, {10, 10}, "new", {});
    list.Quad({0, 0}, {1, 1}, Color::white(), b);
    ASSERT_EQ(list.commands().size(), 2u);
    EXPECT_EQ(list.textOf(list.commands()[0]).text, "new");
    EXPECT_EQ(list.textOf(list.commands()[0]).style.fontSize, engine::TextStyle{}.fontSize);
    EXPECT_EQ(list.textureOf(list.commands()[1]), b);
    EXPECT_EQ(list.texts().size(), 1u);
}

}  // namespace
