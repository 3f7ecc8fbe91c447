// The scene and template loader: objects, fields and references from JSON, copies, bad data, reloads.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/data/Register.h"
#include "support/TestWorld.h"

namespace {

// The component the scenes below attach: two integer widths, a float, a reference to an object,
// one to a component, and a list. The initial values matter, because a rejected number must leave
// them as they were.
struct Link : engine::MonoBehaviour {
    int value = 0;
    float scale = 1;
    std::uint8_t small = 0;
    engine::Ref<engine::GameObject> other;
    engine::Ref<Link> peer;
    std::vector<engine::Ref<engine::GameObject>> many;
};

// The constant exists for its initializer, which registers the type during static initialization,
// before a test loads a scene. "Tests.Link" is the name the JSON gives as "type", and the strings
// passed to Field are the keys under "fields".
const bool kRegistered = engine::RegisterComponent<Link, engine::MonoBehaviour>("Tests.Link", "Tests", [](auto& t) {
    t.Field("value", &Link::value);
    t.Field("scale", &Link::scale);
    t.Field("small", &Link::small);
    t.Field("other", &Link::other);
    t.Field("peer", &Link::peer);
    t.Field("many", &Link::many);
});

// Root's component refers to "child", an id that appears further down in the text, so references
// can only be resolved once the objects exist. "peer" also names a component type, because its
// target is the Link on that object and not the object itself. The child's position has two
// numbers, which leaves z at 0.
const char* kScene = R"({"objects": [
  {"name": "Root", "id": "root", "components": [
     {"type": "Tests.Link", "id": "rootLink", "fields": {"value": 7, "other": {"ref": "child"},
       "peer": {"ref": "child", "component": "Tests.Link"}, "many": [{"ref": "root"}, {"ref": "child"}]}}],
   "children": [{"name": "Child", "id": "child", "position": [1, 2], "components": [{"type": "Tests.Link"}]}]},
  {"name": "Outside", "id": "outside"}
]})";

TEST(TemplateAndScene, SceneFileBuildsObjectsWithReferences) {
    testing_support::TestWorld tw;
    ASSERT_TRUE(tw.LoadSceneJson("S", kScene));
    auto* root = engine::GameObject::Find("Root");
    ASSERT_NE(root, nullptr);
    auto* link = root->GetComponent<Link>();
    EXPECT_EQ(link->value, 7);
    EXPECT_EQ(link->other->name(), "Child");
    EXPECT_EQ(link->peer.get(), link->other->GetComponent<Link>());
    EXPECT_EQ(link->other->transform().localPosition(), engine::Vector3(1, 2, 0));
}

TEST(TemplateAndScene, CopyPointsInternalReferencesIntoTheCopy) {
    testing_support::TestWorld tw;
    ASSERT_TRUE(tw.LoadSceneJson("S", kScene));
    auto* root = engine::GameObject::Find("Root");
    auto* outside = engine::GameObject::Find("Outside");
    // The scene filled the list with root and child, so this entry lands at index 2, the one
    // reference that leaves the tree being copied.
    root->GetComponent<Link>()->many.push_back(engine::Ref<engine::GameObject>(outside));

    auto* copy = engine::Instantiate(*root);
    auto* link = copy->GetComponent<Link>();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->value, 7);
    // Comparing the parent tells the copied child from the original, which has the same name and
    // values but hangs under root.
    EXPECT_EQ(link->other->transform().parent(), &copy->transform()) << "the copy's own child";
    EXPECT_EQ(link->peer.get(), link->other->GetComponent<Link>());
    ASSERT_EQ(link->many.size(), 3u);
    // Element 0 pointed at root, the object that was copied, so in the copy it must point at the
    // copy itself.
    EXPECT_EQ(link->many[0].get(), copy);
    EXPECT_EQ(link->many[2].get(), outside) << "references out of the copied tree stay";
}

TEST(TemplateAndScene, BadDataIsReportedWithFileAndPlace) {
    testing_support::TestWorld tw;
    ASSERT_TRUE(tw.LoadSceneJson("Bad", R"({"objects": [
        {"name": "A", "components": [{"type": "Tests.Link", "fields": {"value": "seven"}},
                                     {"type": "No.Such.Type"}]}]})"));
    // The place is a path into the document with indexes from 0: first object, first component,
    // its field "value". The load still returned true, since a bad field or an unknown type costs
    // just that piece.
    EXPECT_TRUE(
        tw.log().Contains("Bad: /objects/0/components/0/fields/value: expected a number", engine::LogLevel::Error));
    EXPECT_TRUE(tw.log().Contains("unknown component type No.Such.Type", engine::LogLevel::Error));
    EXPECT_NE(engine::GameObject::Find("A"), nullptr) << "what can be built is built";

    // The 5 sits at index 1 between two good references: the list ends up with 2 elements, and the
    // error names index 1 of the list as written in the file.
    ASSERT_TRUE(tw.LoadSceneJson("List", R"({"objects": [
        {"name": "L", "id": "l", "components": [{"type": "Tests.Link", "fields": {"many": [{"ref": "l"}, 5, {"ref": "l"}]}}]}]})"));
    EXPECT_EQ(engine::GameObject::Find("L")->GetComponent<Link>()->many.size(), 2u) << "the bad element is left out";
    EXPECT_TRUE(tw.log().Contains("List: /objects/0/components/0/fields/many/1", engine::LogLevel::Error));
    EXPECT_FALSE(tw.LoadSceneJson("Broken", "{ not json"));
    EXPECT_TRUE(tw.log().Contains("Broken: not valid JSON", engine::LogLevel::Error));
}

// A number beyond its field's type is an error of that field (never a wrapped or infinite value);
// beyond what JSON numbers hold, the file is not read, with the place.
TEST(TemplateAndScene, NumbersOutOfTheirFieldsRangeAreErrorsWithFileAndPlace) {
    testing_support::TestWorld tw;
    // Each number lies outside its field: 3e9 is above the int maximum of 2147483647, -2147483649
    // is one below the minimum, 1e300 is past the largest float of about 3.4e38, and 256 and -1
    // fall on either side of 0 to 255.
    for (const auto& [field, number] : std::vector<std::pair<std::string, std::string>>{
             {"value", "3e9"}, {"value", "-2147483649"}, {"scale", "1e300"}, {"small", "256"}, {"small", "-1"}}) {
        SCOPED_TRACE(field + " " + number);
        // "value" and "small" come up twice, so without this an error logged by an earlier pass
        // could satisfy the check.
        tw.log().Clear();
        ASSERT_TRUE(tw.LoadSceneJson("Range", R"({"objects": [{"name": "R", "components": [{"type": "Tests.Link",
            "fields": {")" + field + "\": " + number +
                                                  "}}]}]}"));
        EXPECT_TRUE(tw.log().Contains("Range: /objects/0/components/0/fields/" + field + ": number out of the range",
                                      engine::LogLevel::Error));
        const Link* link = engine::GameObject::Find("R")->GetComponent<Link>();
        EXPECT_EQ(link->value, 0);
        EXPECT_EQ(link->scale, 1.0f);
        EXPECT_EQ(link->small, 0);
    }
    EXPECT_FALSE(tw.LoadSceneJson("Huge", "{\"objects\": [\n  {\"name\": 1e999}]}"));
    EXPECT_TRUE(tw.log().Contains("Huge: not valid JSON (line 2, column 12: number overflow", engine::LogLevel::Error));
}

TEST(TemplateAndScene, ReloadKeepsKeptObjectsAndRebuildsTheRest) {
    testing_support::TestWorld tw;
    int builds = 0;
    tw.world().AddScene("Level", [&](engine::World&) {
        ++builds;
        engine::GameObject::Create("Fresh");
    });
    ASSERT_TRUE(tw.world().LoadSceneNow("Level"));
    auto* kept = tw.Create("Kept");
    engine::DontDestroyOnLoad(kept);
    // References, unlike raw pointers, can still be asked after the reload whether their object is
    // alive.
    engine::Ref<engine::GameObject> keptRef(kept);
    engine::Ref<engine::GameObject> fresh(engine::GameObject::Find("Fresh"));

    // The scene reloads itself by index. The request is only queued here, so the builder has still
    // run once until Step finishes the frame.
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex());
    EXPECT_EQ(builds, 1) << "a load waits for the end of the frame";
    tw.Step();
    EXPECT_EQ(builds, 2);
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(fresh) << "the old scene's objects are gone";
    EXPECT_NE(engine::GameObject::Find("Fresh"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Level");
}

}  // namespace
