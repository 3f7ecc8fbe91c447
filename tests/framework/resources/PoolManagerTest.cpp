// PoolManager: pools that start with ten and grow, last in first out, tags, placement, clearing.
#include "framework/resources/PoolManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "framework/core/Veyra.h"

namespace VeyraEngine::ResourceManagement {
namespace {

// An editor world: the framework log writes there, so the no-pool error can be seen.
class PoolManagerTest : public ::testing::Test {
protected:
    // Config runs while the argument is evaluated, so console output is off and the editor flag is
    // set before the world exists. The template bullet stands at (3, 4, 0) on purpose: a copy that
    // took its place from the template would show up in the position check of the first test.
    PoolManagerTest() : world(Config()) {
        bullet = engine::GameObject::Create("Bullet");
        bullet->transform().position({3, 4, 0});
    }
    static engine::WorldConfig Config() {
        engine::Debug::SetConsoleOutput(false);
        engine::WorldConfig config;
        config.editor = true;
        return config;
    }
    void Step() { world.Frame(1.0 / 60.0); }
    // The names keep the order of the holder's children, so a comparison with Copies checks the
    // order of creation as well as the count.
    static std::vector<std::string> NamesUnder(const engine::Transform* holder) {
        std::vector<std::string> names;
        for (const engine::Transform* child : holder->children()) names.push_back(child->gameObject().name());
        return names;
    }
    // Both ends are included: Copies("Bullet", 1, 10) gives "Bullet_[1]" up to "Bullet_[10]". If
    // from is greater than to, the list is empty.
    static std::vector<std::string> Copies(const char* name, int from, int to) {
        std::vector<std::string> names;
        for (int i = from; i <= to; ++i) names.push_back(std::string(name) + "_[" + std::to_string(i) + "]");
        return names;
    }

    // Declared before world, so it is constructed first and destroyed last, and it is there for
    // the world's whole life.
    engine::LogCapture log;
    engine::World world;
    engine::GameObject* bullet = nullptr;
};

TEST_F(PoolManagerTest, APoolStartsWithTenCopiesAndGrowsByOne) {
    engine::GameObject* first = PoolManager::Pop(bullet);
    const engine::GameObject* holder = engine::GameObject::Find("Bullet Pool");
    ASSERT_NE(holder, nullptr);
    // The copy just handed out is still in this list: popping leaves it under the holder.
    EXPECT_EQ(NamesUnder(&holder->transform()), Copies("Bullet", 1, 10));
    // The ten copies go on the stack in the order they are numbered, so number 10 lies on top and
    // comes out first.
    EXPECT_EQ(first->name(), "Bullet_[10]");
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform().position(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(first->transform().rotation(), engine::Quaternion::identity());
    EXPECT_FALSE(holder->transform().GetChild(0)->gameObject().activeSelf());

    // One pop above and nine here use up the ten copies, so the next pop finds the stack empty and
    // has to make number 11.
    for (int i = 0; i < 9; ++i) PoolManager::Pop(bullet);
    EXPECT_EQ(PoolManager::Pop(bullet)->name(), "Bullet_[11]");
    // The created list also counts copies that are handed out; here all eleven are out.
    EXPECT_EQ(PoolManager::FindPool("Bullet")->createdObjects().size(), 11u);
}

TEST_F(PoolManagerTest, PushedCopiesComeBackLastInFirstOutEvenTwice) {
    // This first pop makes the pool, without which there would be no holder to look up. It takes
    // number 10, so number 3 is still on the stack below.
    PoolManager::Pop(bullet);
    engine::Transform& holder = engine::GameObject::Find("Bullet Pool")->transform();
    engine::GameObject* copy3 = &holder.Find("Bullet_[3]")->gameObject();
    engine::GameObject* popped = PoolManager::Pop(bullet);
    PoolManager::Push(popped);
    EXPECT_FALSE(popped->activeSelf());
    EXPECT_EQ(PoolManager::Pop(bullet), popped);

    // Pushing the same copy twice puts it on the stack twice.
    PoolManager::Push(copy3);
    // Number 3 was never handed out, so its first entry still lies deeper in the stack under these
    // two. The second pop returns it although it is already active: a push does not check for
    // duplicates.
    PoolManager::Push(copy3);
    EXPECT_EQ(PoolManager::Pop(bullet), copy3);
    EXPECT_EQ(PoolManager::Pop(bullet), copy3);
    EXPECT_TRUE(copy3->activeSelf());
}

TEST_F(PoolManagerTest, AStrangerBecomesTheTemplateOfItsOwnPool) {
    engine::GameObject* crate = engine::GameObject::Create("Crate");
    // No pool has the tag "Crate" yet, so the push makes one with the crate as its template, fills
    // it with ten copies and then puts the crate itself on top. The crate does not become a child
    // of the holder.
    PoolManager::Push(crate);
    EXPECT_FALSE(crate->activeSelf());
    const engine::GameObject* holder = engine::GameObject::Find("Crate Pool");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(NamesUnder(&holder->transform()), Copies("Crate", 1, 10));
    EXPECT_EQ(PoolManager::Pop(std::string_view("Crate")), crate) << "on top of the stack";

    // Reset brings back every copy, not the stranger, and the newest copy comes out first.
    PoolManager::Pop(std::string_view("Crate"));
    // The crate and one copy are out at this point, which leaves nine on the stack. The reset
    // brings that copy back, making ten, and leaves the crate out because it is not one of the
    // pool's own copies.
    PoolManager::ResetPoolWithTag("Crate");
    EXPECT_EQ(PoolManager::FindPool("Crate")->availableCount(), 10u);
    EXPECT_EQ(PoolManager::Pop(std::string_view("Crate"))->name(), "Crate_[10]");
}

TEST_F(PoolManagerTest, TagsComeFromNamesAndUnknownTagsReportTheMissingPool) {
    // Only a closing "_[number]" is cut off. The underscore inside "Big_Enemy" stays, and a lone
    // "]" with no "_[" before it leaves the name as it is.
    EXPECT_EQ(PoolManager::TagOf("Big_Enemy_[4]"), "Big_Enemy");
    EXPECT_EQ(PoolManager::TagOf("Big_Enemy"), "Big_Enemy");
    EXPECT_EQ(PoolManager::TagOf("Crate]"), "Crate]");

    // This gives the test a real pool to compare with at the end: ten copies less this one leaves
    // nine. The log is cleared afterwards so that only the calls for "Ghost" are counted.
    PoolManager::Pop(bullet);
    log.Clear();
    PoolManager::ResetPoolWithTag("Ghost");
    EXPECT_EQ(PoolManager::Pop(std::string_view("Ghost")), nullptr);
    // One entry comes from the reset and one from the pop. Neither call makes a pool for an
    // unknown tag, since there is no template to copy.
    ASSERT_EQ(log.entries().size(), 2u);
    EXPECT_EQ(log.entries()[0].message, "[PoolManager] There is no pool for the scene object with the tag Ghost ");
    EXPECT_EQ(PoolManager::FindPool("Bullet")->availableCount(), 9u) << "nothing else changed";
}

TEST_F(PoolManagerTest, PlacementIsWorldOrLocalAndHappensBeforeActivation) {
    engine::GameObject* holder = nullptr;
    bool activeDuringInit = true;
    // The callback runs before the copy is switched on, so a caller can set it up while it is
    // still inactive.
    PoolManager::Pop(bullet, [&](engine::GameObject& go) { activeDuringInit = go.activeSelf(); });
    EXPECT_FALSE(activeDuringInit);
    holder = engine::GameObject::Find("Bullet Pool");
    // Moving the holder away from the origin makes world and local placement differ. The same (1,
    // 2, 0) stays (1, 2, 0) in world space, but as a local position it ends up at (10 + 1, 2, 0) =
    // (11, 2, 0).
    holder->transform().position({10, 0, 0});

    const engine::Quaternion turn = engine::Quaternion::Euler(0, 0, 90);
    engine::GameObject* placed = PoolManager::Pop(bullet, {1, 2, 0}, turn, Space::World);
    EXPECT_EQ(placed->transform().position(), (engine::Vector3{1, 2, 0}));
    engine::GameObject* local = PoolManager::Pop(std::string_view("Bullet"), {1, 2, 0}, turn, Space::Self);
    EXPECT_EQ(local->transform().localPosition(), (engine::Vector3{1, 2, 0}));
    EXPECT_EQ(local->transform().position(), (engine::Vector3{11, 2, 0}));
    EXPECT_EQ(local->transform().localRotation(), turn);
}

TEST_F(PoolManagerTest, ClearingOnASceneChangeDestroysEveryCopyAndNumbersAgain) {
    engine::GameObject* out = PoolManager::Pop(bullet);
    // The Ref turns false once its object is destroyed, which makes it fit to ask after the
    // clearing; the raw pointer must not be followed by then.
    engine::Ref<engine::GameObject> handedOut(out);
    Veyra::onSceneChanged.Invoke();
    Step();
    EXPECT_FALSE(handedOut) << "handed-out copies go too";
    // The pool itself is still found under its tag after the clearing, only with no copies in it.
    EXPECT_EQ(PoolManager::FindPool("Bullet")->createdObjects().size(), 0u);
    // Number 1 shows that a cleared pool makes a single copy when it is popped. A fresh set of ten
    // would have handed out number 10.
    EXPECT_EQ(PoolManager::Pop(bullet)->name(), "Bullet_[1]");
}

TEST_F(PoolManagerTest, DestroyedCopiesAreSkippedAndALostHolderIsMadeAgain) {
    PoolManager::Pop(bullet);
    engine::Transform* holder = &engine::GameObject::Find("Bullet Pool")->transform();
    // Number 10 is already out, so number 9 is on top of the stack when it is destroyed. The next
    // pop passes over the dead entry and returns number 8.
    engine::DestroyImmediate(&holder->Find("Bullet_[9]")->gameObject());
    EXPECT_EQ(PoolManager::Pop(bullet)->name(), "Bullet_[8]");
    PoolManager::ResetAllPools();
    // Ten were made and one was destroyed, so nine come back, numbers 10 and 8 among them although
    // they were handed out.
    EXPECT_EQ(PoolManager::FindPool("Bullet")->availableCount(), 9u);

    // The holder goes with its scene; the next copies get a fresh one.
    PoolManager::ClearAllPools();
    engine::DestroyImmediate(&holder->gameObject());
    engine::GameObject* copy = PoolManager::Pop(bullet);
    ASSERT_NE(copy->transform().parent(), nullptr);
    EXPECT_EQ(copy->transform().parent()->gameObject().name(), "Bullet Pool");
}

}  // namespace
}  // namespace VeyraEngine::ResourceManagement
