// Render batches: batched renderers are drawn by their batch at its order, once, and handed back.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/RenderSystem.h"
#include "support/TestWorld.h"

namespace {

using engine::LineRenderer;

// Draws the lines it holds, as a chain does.
class LineBatch final : public engine::RenderBatch {
public:
    std::vector<LineRenderer*> lines;
    void Render(engine::DrawList& out, const engine::CameraView& view, engine::Renderer::Rank) override {
        for (LineRenderer* l : lines)
            if (l->drawn()) l->Render(out, view);
    }
};

class RenderBatchTest : public ::testing::Test {
public:
    RenderBatchTest() {
        engine::Screen::SetSize(200, 200);
        tw.Create("camera")->AddComponent<engine::Camera>();
    }
    ~RenderBatchTest() override {
        tw.world().GetSystem<engine::RenderSystem>().RemoveBatch(batch);
        engine::Screen::Reset();
    }

    // A line whose start x tells it apart in the draw list.
    LineRenderer* Line(float x, int order) {
        auto* l = tw.Create("line")->AddComponent<LineRenderer>();
        l->SetPosition(0, {x, 0, 0});
        l->SetPosition(1, {x, 1, 0});
        l->sortingOrder(order);
        return l;
    }
    // The start x of every line drawn this frame, in drawing order (screen pixels).
    std::vector<float> Drawn() {
        tw.Step();
        const auto& list = tw.world().GetSystem<engine::RenderSystem>().drawList();
        std::vector<float> xs;
        for (const engine::DrawCommand& c : list.commands())
            for (const engine::LineSegment& l : list.linesOf(c)) xs.push_back(l.a.x);
        return xs;
    }

    testing_support::TestWorld tw;
    LineBatch batch;
};

TEST_F(RenderBatchTest, BatchedLinesDrawOnceAtTheBatchsOrderAndComeBackWhenHandedBack) {
    Line(-2, 0);
    LineRenderer* first = Line(-1, 1);
    LineRenderer* second = Line(1, 1);
    Line(2, 2);
    const std::vector<float> alone = Drawn();
    ASSERT_EQ(alone.size(), 4u);

    // The batch holds the two of order 1, newest first: it draws them in its own order, once,
    // between the orders around it.
    tw.world().GetSystem<engine::RenderSystem>().AddBatch(batch, engine::Renderer::Rank::Line, 1);
    batch.lines = {second, first};
    second->batched(true);
    first->batched(true);
    EXPECT_EQ(Drawn(), (std::vector<float>{alone[0], alone[2], alone[1], alone[3]}));

    // Switched off, a batched line is drawn by nobody; handed back, the render system draws it.
    second->enabled(false);
    EXPECT_EQ(Drawn(), (std::vector<float>{alone[0], alone[1], alone[3]}));
    second->enabled(true);
    second->batched(false);
    batch.lines = {first};
    EXPECT_EQ(Drawn(), alone);
}

// Runs of discs and lines stay in drawing order with what lies between them.
TEST(DrawListRuns, NeighboursJoinOneRunAndAnythingBetweenStartsAnother) {
    engine::DrawList list;
    list.Begin(10, 10, engine::Color::black());
    list.Circle({1, 1}, 1, engine::Color::white());
    list.Circle({2, 2}, 2, engine::Color::white());
    list.Line({0, 0}, {1, 1}, 1, 1, engine::Color::white(), engine::Color::white());
    list.Circle({3, 3}, 3, engine::Color::white());
    list.Quad({0, 0}, {1, 1}, engine::Color::white());
    list.Circle({4, 4}, 4, engine::Color::white());
    const auto& c = list.commands();
    ASSERT_EQ(c.size(), 5u);
    ASSERT_EQ(list.discsOf(c[0]).size(), 2u);
    EXPECT_EQ(list.discsOf(c[0])[1].radius, 2);
    EXPECT_EQ(list.linesOf(c[1]).size(), 1u);
    EXPECT_EQ(list.discsOf(c[2])[0].radius, 3);
    EXPECT_TRUE(list.discsOf(c[3]).empty()) << "a quad has no discs";
    EXPECT_EQ(list.discsOf(c[4])[0].radius, 4);

    list.Begin(10, 10, engine::Color::black());
    list.Circle({5, 5}, 5, engine::Color::white());
    ASSERT_EQ(list.commands().size(), 1u);
    ASSERT_EQ(list.discsOf(list.commands()[0]).size(), 1u) << "a new frame starts the tables afresh";
    EXPECT_EQ(list.discsOf(list.commands()[0])[0].radius, 5);
}

}  // namespace
