// Observable: observers notified in order, those added meanwhile included, destroyed ones skipped.
#include "framework/core/Observable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestWorld.h"

namespace VeyraEngine::DesignPatterns {
namespace {

// Writes each notification into a shared vector, so that one list shows the order across several
// observers. An int argument is logged as its number and anything else as "self", which is how a
// call without an argument shows up. The optional callback runs inside the notification and lets a
// test change the observer list while it is being walked. A second observer type is also a
// component, so it can be destroyed while still on the list.
struct Log : Observer {
    std::vector<std::string>* out;
    std::string name;
    std::function<void()> onChanged;
    Log(std::vector<std::string>& o, std::string n) : out(&o), name(std::move(n)) {}
    void OnChanged(const std::any& obj) override {
        out->push_back(name + ":" + (obj.type() == typeid(int) ? std::to_string(std::any_cast<int>(obj)) : "self"));
        if (onChanged) onChanged();
    }
};

struct ObserverComponent : engine::MonoBehaviour, Observer {
    int calls = 0;
    void OnChanged(const std::any&) override { ++calls; }
};

TEST(Observable, NotifiesInOrderIncludingObserversAddedMeanwhile) {
    testing_support::TestWorld world;
    Observable* subject = world.Create()->AddComponent<Observable>();
    std::vector<std::string> out;
    Log a(out, "a"), b(out, "b"), late(out, "late");
    subject->AddObserver(a);
    subject->AddObserver(b);
    // Added twice on purpose: duplicates are kept, and this observer is notified once per entry.
    subject->AddObserver(a);
    // Runs during the notification, twice because of the double entry; the check keeps the late
    // observer from being added twice.
    a.onChanged = [&] {
        if (!subject->HasObserver(late)) subject->AddObserver(late);
    };
    subject->NotifyObservers(std::any(7));
    EXPECT_EQ(out, (std::vector<std::string>{"a:7", "b:7", "a:7", "late:7"}));

    out.clear();
    a.onChanged = nullptr;
    // Takes out the first entry alone: a, b, a, late becomes b, a, late.
    subject->RemoveObserver(a);
    subject->NotifyObservers();
    EXPECT_EQ(out, (std::vector<std::string>{"b:self", "a:self", "late:self"}));
    EXPECT_TRUE(subject->HasObserver(a));
    subject->RemoveAllObservers();
    EXPECT_FALSE(subject->HasObserver(b));
}

TEST(Observable, SkipsAnObserverComponentThatWasDestroyed) {
    testing_support::TestWorld world;
    Observable* subject = world.Create()->AddComponent<Observable>();
    engine::GameObject* holder = world.Create();
    auto* watcher = holder->AddComponent<ObserverComponent>();
    subject->AddObserver(*watcher);
    subject->NotifyObservers();
    EXPECT_EQ(watcher->calls, 1);
    // Frees the component at once, so the watcher pointer must not be read after this line.
    engine::DestroyImmediate(holder);
    subject->NotifyObservers();  // must not reach the freed component
}

}  // namespace
}  // namespace VeyraEngine::DesignPatterns
