// Camera: screen and world points both ways, y up; which camera is the main one, and when.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/data/Register.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "support/TestWorld.h"

namespace {

using engine::Camera;
using engine::Vector3;

// Measures the view when it wakes, as the game controller does.
class ViewMeasurer : public engine::MonoBehaviour {
public:
    float height = 0;
    void Awake() override {
        if (Camera* cam = Camera::main()) height = 2 * cam->orthographicSize();
    }
};
const bool registered =
    engine::RegisterComponent<ViewMeasurer, engine::MonoBehaviour>("tests.render.ViewMeasurer", "tests", [](auto&) {});

class CameraTest : public ::testing::Test {
public:
    CameraTest() { engine::Screen::SetSize(540, 960); }
    ~CameraTest() override { engine::Screen::Reset(); }

    Camera* Make(const std::string& name, const std::string& tag) {
        engine::GameObject* go = tw.Create(name);
        go->tag(tag);
        return go->AddComponent<Camera>();
    }

    testing_support::TestWorld tw;
};

void ExpectNear(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

// Pixel 0 is the bottom of the screen; the view is 2 × size high and aspect × that wide.
TEST_F(CameraTest, ScreenAndWorldPointsMapBothWaysWithYUp) {
    Camera* cam = Make("Main Camera", "MainCamera");
    cam->transform().position({1, 2, -10});
    cam->orthographicSize(5);
    EXPECT_FLOAT_EQ(cam->aspect(), 540.0f / 960.0f);
    EXPECT_EQ(cam->pixelWidth(), 540);
    EXPECT_EQ(cam->pixelHeight(), 960);

    const float halfWidth = 5 * 540.0f / 960.0f;
    struct Case {
        Vector3 screen, world;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1 - halfWidth, -3, -10}},     // bottom left
        {{540, 960, 0}, {1 + halfWidth, 7, -10}},  // top right
        {{270, 960, 0}, {1, 7, -10}},              // top middle: the top of the view
        {{270, 480, 10}, {1, 2, 0}},               // z is the distance in front of the camera
        {{135, 240, 0}, {1 - halfWidth / 2, -0.5f, -10}},
    };
    for (const Case& c : cases) {
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
    }
    // The size follows the screen.
    engine::Screen::SetSize(1080, 1920);
    ExpectNear(cam->ScreenToWorldPoint({1080, 1920, 0}), {1 + halfWidth, 7, -10});
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstEnabledOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = Make("first", "Untagged");
    Camera* second = Make("second", "Untagged");
    EXPECT_EQ(Camera::main(), first);
    Camera* tagged = Make("tagged", "MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    tagged->enabled(false);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    tagged->enabled(true);
    EXPECT_EQ(Camera::main(), tagged);
    engine::DestroyImmediate(&tagged->gameObject());
    engine::DestroyImmediate(&second->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

// The camera of a later object in the scene is already the main camera when an earlier object wakes.
TEST_F(CameraTest, MainIsFoundFromAnAwakeEarlierInTheScene) {
    ASSERT_TRUE(tw.LoadSceneJson("View", R"({"objects": [
      {"name": "Head", "components": [{"type": "tests.render.ViewMeasurer"}]},
      {"name": "Main Camera", "tag": "MainCamera", "components": [
        {"type": "engine.Camera", "fields": {"orthographicSize": 6}}]}]})"));
    EXPECT_EQ(engine::GameObject::Find("Head")->GetComponent<ViewMeasurer>()->height, 12);
}

}  // namespace
