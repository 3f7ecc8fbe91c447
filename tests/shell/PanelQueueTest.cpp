// The one-at-a-time rule of the app's panels, on plain scene objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "shell/PanelQueue.h"
#include "support/TestWorld.h"

namespace {

using Zelvo::Plus::PanelQueue;

struct Panels {
    Panels() {
        owner = tw.Create("Owner");
        for (const char* name : {"a", "b", "c"}) {
            engine::GameObject* panel = tw.Create(name);
            panel->SetActive(false);
            objects.push_back(panel);
        }
    }
    // A panel whose back action hides it and says so, as the shell's panels do.
    PanelQueue::Panel Of(int i) {
        engine::GameObject* panel = objects[static_cast<std::size_t>(i)];
        const std::string name = panel->name();
        return PanelQueue::ForObject(
            name, panel, *owner, [panel] { panel->SetActive(true); },
            [this, panel, name] {
                panel->SetActive(false);
                ++backs;
                queue().Closed(name);
            });
    }
    bool Up(int i) const { return objects[static_cast<std::size_t>(i)]->activeSelf(); }
    PanelQueue& queue() { return PanelQueue::Current(); }

    testing_support::TestWorld tw;
    engine::GameObject* owner = nullptr;
    std::vector<engine::GameObject*> objects;
    int backs = 0;
};

TEST(PanelQueue, PanelsShowOneAtATimeInTheOrderAskedAndBackClosesTheOneUp) {
    Panels p;
    p.queue().Request(p.Of(0));
    p.queue().Request(p.Of(1));
    p.queue().Request(p.Of(2));
    p.queue().Request(p.Of(1));  // asked again while waiting: still one entry
    p.queue().Request(p.Of(0));  // asked again while up: nothing
    EXPECT_EQ(p.queue().shown(), "a");
    EXPECT_TRUE(p.Up(0));
    EXPECT_FALSE(p.Up(1));
    EXPECT_FALSE(p.Up(2));

    ASSERT_TRUE(p.queue().CloseTop());
    EXPECT_EQ(p.backs, 1);
    EXPECT_FALSE(p.Up(0));
    EXPECT_TRUE(p.Up(1)) << "the next one opens at once";
    EXPECT_EQ(p.queue().shown(), "b");

    // Closed some other way (not through the queue): the next frame notices.
    p.objects[1]->SetActive(false);
    p.tw.Step();
    EXPECT_EQ(p.queue().shown(), "c");
    EXPECT_TRUE(p.Up(2));
    ASSERT_TRUE(p.queue().CloseTop());
    EXPECT_EQ(p.queue().shown(), "");
    EXPECT_FALSE(p.queue().CloseTop()) << "nothing up: back does nothing";
    EXPECT_EQ(p.backs, 2);
}

TEST(PanelQueue, AWaitingPanelGoesWithItsOwnerAndAClosedOneStopsWaiting) {
    Panels p;
    p.queue().Request(p.Of(0));
    p.queue().Request(p.Of(1));
    p.queue().Request(p.Of(2));
    p.queue().Closed("b");  // it no longer wants the screen
    EXPECT_FALSE(p.queue().IsWaiting("b"));

    engine::GameObject* other = p.tw.Create("OtherOwner");
    engine::GameObject* late = p.tw.Create("late");
    late->SetActive(false);
    p.queue().Request(PanelQueue::ForObject("late", late, *other, [late] { late->SetActive(true); }, {}));
    engine::DestroyImmediate(other);

    p.queue().CloseTop();
    EXPECT_EQ(p.queue().shown(), "c");
    p.queue().CloseTop();
    EXPECT_EQ(p.queue().shown(), "") << "the panel of a destroyed owner never opens";
    EXPECT_FALSE(late->activeSelf());
    EXPECT_FALSE(p.Up(1));
}

}  // namespace
