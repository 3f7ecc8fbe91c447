// Buttons: clicks only while interactable and visible, press and release, listeners, scene bindings.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "UiFixture.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/data/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Stands in for a game script whose method the scene binds to a button.
class ClickCounter : public engine::MonoBehaviour {
public:
    int clicks = 0;
    std::string opened;
    void OnClickedStart() { ++clicks; }
    void Open(const std::string& url) { opened = url; }
};
// The initialiser of this constant does the registering, before any test runs. The type and method
// names given here are the ones the scene JSON and AddClickTarget look up, so they must match
// letter for letter.
const bool registered =
    engine::RegisterComponent<ClickCounter, engine::MonoBehaviour>("tests.ui.ClickCounter", "tests", [](auto& t) {
        t.Method("OnClickedStart", &ClickCounter::OnClickedStart);
        t.Method("Open", &ClickCounter::Open);
    });

class ButtonTest : public ui_test::UiTest {
public:
    // Builds canvas, menu, start and label, one inside the other. The menu stretches over the
    // canvas and carries the group, so a change to the group reaches the button from above, as it
    // would in a real menu.
    ButtonTest() {
        canvas = MakeCanvas();
        menu = Make("menu", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        group = menu->AddComponent<engine::CanvasGroup>();
        start = Make("start", menu, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 80}, {0, 0}});
        start->AddComponent<engine::Image>();
        button = start->AddComponent<engine::Button>();
        button->onClick().Add([this] { ++clicks; });
        // The label covers the button; a tap on it is a tap on the button.
        Make("label", start, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
            ->AddComponent<engine::Text>()
            ->text("Start");
    }

    // Returns the clicks this one tap added, so it can be used again after earlier taps.
    int TapStart() {
        const int before = clicks;
        Tap(centre);
        return clicks - before;
    }

    engine::GameObject* canvas;
    engine::GameObject* menu;
    engine::CanvasGroup* group;
    engine::GameObject* start;
    engine::Button* button;
    int clicks = 0;
    // The middle of the 540 x 960 screen, where the 200 x 80 button is anchored.
    const engine::Vector2 centre{270, 480};
};

// One change made to the freshly built menu, and how many clicks a single tap must then give. The
// change receives the fixture as an argument because the table exists before any fixture does.
struct VisibilityCase {
    const char* name;
    std::function<void(ButtonTest&)> change;
    int expectedClicks;
};

// Lays a stretched image over the parent. Being added last, it comes after the parent's other
// children and so lies over them. It is returned so that a case can alter it further.
engine::GameObject* Cover(ButtonTest& t, engine::GameObject* parent) {
    engine::GameObject* go = t.Make("cover", parent, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    go->AddComponent<engine::Image>();
    return go;
}

// Each row changes one thing from AsBuilt. Rows that expect 1 mark the limits of the rule: a group
// at alpha 0.3 still takes taps, and a cover stops them only if it lies above, is visible and is a
// raycast target.
const VisibilityCase kVisibilityCases[] = {
    {"AsBuilt", [](ButtonTest&) {}, 1},
    {"ButtonNotInteractable", [](ButtonTest& t) { t.button->interactable(false); }, 0},
    {"ButtonDisabled", [](ButtonTest& t) { t.button->enabled(false); }, 0},
    {"ObjectInactive", [](ButtonTest& t) { t.start->SetActive(false); }, 0},
    {"MenuFadedOut", [](ButtonTest& t) { t.group->alpha(0); }, 0},
    {"MenuHalfFaded", [](ButtonTest& t) { t.group->alpha(0.3f); }, 1},
    {"MenuNotInteractable", [](ButtonTest& t) { t.group->interactable(false); }, 0},
    {"MenuLetsRaycastsThrough", [](ButtonTest& t) { t.group->blocksRaycasts(false); }, 0},
    {"CanvasDisabled", [](ButtonTest& t) { t.canvas->GetComponent<engine::Canvas>()->enabled(false); }, 0},
    {"CoveredByALaterSibling", [](ButtonTest& t) { Cover(t, t.menu); }, 0},
    {"CoveredByAHigherCanvas", [](ButtonTest& t) { Cover(t, t.MakeCanvas("popup", 5)); }, 0},
    {"ALowerCanvasDoesNotCover", [](ButtonTest& t) { Cover(t, t.MakeCanvas("background", -5)); }, 1},
    {"ACoverThatIsNoRaycastTarget",
     [](ButtonTest& t) { Cover(t, t.menu)->GetComponent<engine::Image>()->raycastTarget(false); }, 1},
    {"ACoverFadedOut", [](ButtonTest& t) { Cover(t, t.menu)->AddComponent<engine::CanvasGroup>()->alpha(0); }, 1},
};

// GoogleTest finds this overload by its name and prints the case's name in messages, in place of
// the raw bytes of the struct.
void PrintTo(const VisibilityCase& c, std::ostream* os) { *os << c.name; }

class ButtonVisibilityTest : public ButtonTest, public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(ButtonVisibilityTest, AClickReachesTheListenersOnlyWhileInteractableAndVisible) {
    GetParam().change(*this);
    EXPECT_EQ(TapStart(), GetParam().expectedClicks);
}

// The case names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonVisibilityTest, ::testing::ValuesIn(kVisibilityCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, PressAndReleaseMustBothLandOnTheButton) {
    // PointerUp returns whether the release made a click, so each sequence checks both that answer
    // and the listener's count.
    ui().PointerDown(centre);
    ui().PointerMove({10, 10});
    EXPECT_FALSE(ui().PointerUp({10, 10}));
    EXPECT_EQ(clicks, 0) << "released elsewhere";

    ui().PointerDown({10, 10});
    EXPECT_FALSE(ui().PointerUp(centre));
    EXPECT_EQ(clicks, 0) << "pressed elsewhere";

    ui().PointerDown(centre);
    // A cancel forgets the press, so a release on the very same spot no longer counts.
    ui().PointerCancel();
    EXPECT_FALSE(ui().PointerUp(centre));
    EXPECT_EQ(clicks, 0) << "cancelled";

    ui().PointerDown(centre);
    // The press was valid, so this shows that the button's state is looked at again on release.
    button->interactable(false);
    EXPECT_FALSE(ui().PointerUp(centre));
    EXPECT_EQ(clicks, 0) << "switched off while held";

    // A full press and release still works afterwards, so none of the broken sequences left a
    // stale press behind.
    button->interactable(true);
    ui().PointerDown(centre);
    EXPECT_TRUE(ui().PointerUp(centre));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, RemovedListenersHearNothing) {
    int other = 0;
    // Add returns a token, the only way used here to name a lambda for removal. The fixture's own
    // listener stays, so clicks reaches 2 while other stops at 1.
    const auto token = button->onClick().Add([&] { ++other; });
    TapStart();
    button->onClick().Remove(token);
    TapStart();
    EXPECT_EQ(other, 1);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, FindsAndClicksButtonsByName) {
    const auto rect = ui().FindButtonRect("start");
    ASSERT_TRUE(rect.has_value());
    // Centred on (270, 480): 270 - 100 = 170 and 480 - 40 = 440.
    EXPECT_EQ(*rect, (engine::Rect{170, 440, 200, 80}));
    EXPECT_FALSE(ui().FindButtonRect("label").has_value()) << "a label is not a button";
    EXPECT_FALSE(ui().FindButtonRect("nothing").has_value());

    EXPECT_TRUE(ui().ClickButton("start"));
    EXPECT_EQ(clicks, 1);

    group->alpha(0);
    // A button hidden by its group is still listed. Its interactable flag is its own and stays
    // true, while reachable takes the group into account, and ClickButton refuses on that ground.
    const auto list = ui().ListButtons();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "start");
    EXPECT_TRUE(list[0].interactable);
    EXPECT_FALSE(list[0].reachable) << "faded out with its menu";
    EXPECT_FALSE(ui().ClickButton("start"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ACopyKeepsItsSceneBindingsButNotTheListenersAddedInCode) {
    auto* counter = tw.Create("head")->AddComponent<ClickCounter>();
    button->AddClickTarget({engine::Ref<engine::Object>(counter), "OnClickedStart", ""});
    engine::GameObject* copy = engine::Instantiate(*start, &menu->transform());
    copy->name("copy");
    // The copy lies in the same place as the original. With the original off, the click can only
    // have gone through the copy, and the fixture's count of 0 shows that its lambda was not
    // copied.
    start->SetActive(false);
    EXPECT_TRUE(ui().ClickButton("copy"));
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(clicks, 0);
}

class SceneBoundButtonTest : public ui_test::UiTest {};

TEST_F(SceneBoundButtonTest, AClickCallsTheMethodsTheSceneBound) {
    // The four bindings cover a target given as a component, a target given as its object, a
    // method with one argument, and a name that is not registered.
    ASSERT_TRUE(tw.LoadSceneJson("Menu", R"({"objects": [
      {"name": "Head", "id": "head", "components": [{"type": "tests.ui.ClickCounter"}]},
      {"name": "Canvas", "components": [
         {"type": "engine.Canvas"},
         {"type": "engine.CanvasScaler", "fields": {"referenceResolution": [1080, 1920]}}],
       "children": [
         {"name": "Start", "components": [
            {"type": "engine.RectTransform", "fields": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                                       "pivot": [0.5, 1], "sizeDelta": [400, 100],
                                                       "anchoredPosition": [0, -200]}},
            {"type": "engine.Image"},
            {"type": "engine.Button", "fields": {"onClick": [
               {"target": {"ref": "head", "component": "tests.ui.ClickCounter"}, "method": "OnClickedStart"},
               {"target": {"ref": "head"}, "method": "OnClickedStart"},
               {"target": {"ref": "head"}, "method": "Open", "argument": "https://example.org/more"},
               {"target": {"ref": "head"}, "method": "NoSuchMethod"}]}}]}]}]})"));
    auto* counter = engine::GameObject::Find("Head")->GetComponent<ClickCounter>();
    ASSERT_NE(counter, nullptr);
    // The 1080 x 1920 reference is halved on a 540 x 960 screen. The size 400 x 100 becomes 200 x
    // 50, the top edge is 200 / 2 = 100 down, and the left edge is 270 - 100 = 170.
    EXPECT_EQ(ui().FindButtonRect("Start"), (engine::Rect{170, 100, 200, 50}));

    Tap({200, 120});
    EXPECT_EQ(counter->clicks, 2) << "bound to the component and to its object";
    EXPECT_EQ(counter->opened, "https://example.org/more") << "a method of one argument gets the scene's text";
    // The unknown method is logged as an error when clicked, and the other bindings of the same
    // click still run.
    EXPECT_TRUE(tw.log().Contains("NoSuchMethod", engine::LogLevel::Error));

    // The button keeps its bindings to this component. Nothing may read counter from here on, so
    // the tap below is checked just by running through.
    engine::DestroyImmediate(counter);
    Tap({200, 120});  // a destroyed target is skipped quietly
}

}  // namespace
