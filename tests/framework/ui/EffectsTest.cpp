// Visual effects: the blending effect and its shader, stretched sprites, the turning sky.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "framework/ui/AutoStretchSprite.h"
#include "framework/ui/BlendingEffect.h"
#include "framework/ui/BlendingShader.h"
#include "framework/ui/SceneSkybox.h"
#include "framework/ui/ScreenShader.h"
#include "framework/ui/ShaderMaterial.h"
#include "framework/ui/SkyboxRotater.h"
#include "support/TestWorld.h"

namespace {

// Checks visual effects by reading back pixels, material values and scales. Small textures of one
// colour made here serve as picture and overlay, so a single pixel tells which of them won. The
// blending effect is tested first by calling its image step directly and then as part of a drawn
// frame taken from the render system. The sprite and sky tests instead let frames run and compare
// the result with numbers worked out from the camera's view and the clock.
std::shared_ptr<engine::Texture2D> Filled(int w, int h, engine::Color c) {
    auto texture = std::make_shared<engine::Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) texture->SetPixel(x, y, c);
    return texture;
}

class EffectsTest : public ::testing::Test {
protected:
    // The screen size is shared state outside the world, so a size set by one test would otherwise
    // carry over to the next.
    ~EffectsTest() override { engine::Screen::Reset(); }
    testing_support::TestWorld world;
};

TEST_F(EffectsTest, BlendAmountSitsBetweenTheBoundsAndWithinZeroToOne) {
    auto* effect = world.Create("Camera")->AddComponent<BlendingEffect>();
    struct Case {
        float amount, min, max, expected;
    };
    // The amount is first held within 0 to 1 and then placed between the bounds: 0.5 between 0.2
    // and 0.6 gives 0.2 + 0.5 * 0.4 = 0.4, and 3 counts as 1 and gives 0.6. The last two cases
    // have bounds outside 0 to 1, where the result still ends at 1 or 0.
    for (const Case c : {Case{0.5f, 0.2f, 0.6f, 0.4f}, Case{3, 0.2f, 0.6f, 0.6f}, Case{-1, 0.2f, 0.6f, 0.2f},
                         Case{0.5f, 3, 2, 1}, Case{0.5f, -3, -2, 0}}) {
        effect->Amount(c.amount);
        effect->MinBlendingValue(c.min);
        effect->MaxBlendingValue(c.max);
        EXPECT_FLOAT_EQ(effect->BlendAmount(), c.expected) << c.amount << " in " << c.min << ".." << c.max;
    }
}

TEST_F(EffectsTest, TheEffectFeedsItsShaderAndPassesThePictureThroughWithoutItsInputs) {
    auto* effect = world.Create("Camera")->AddComponent<BlendingEffect>();
    const auto source = Filled(4, 4, {1, 0, 0, 1});
    engine::Texture2D destination(4, 4);
    // With no shader and no textures set, the picture is copied unchanged and no material is made.
    effect->OnRenderImage(*source, destination);
    EXPECT_EQ(destination.GetPixel(2, 2), source->GetPixel(2, 2));
    EXPECT_EQ(effect->Material(), nullptr);

    const auto blue = Filled(2, 2, {0, 0, 1, 1});
    const auto flat = Filled(2, 2, {0.5f, 0.5f, 1, 1});  // a normal map that shifts nothing
    effect->MainTexture(blue);
    effect->NormalTexture(flat);
    effect->Shader(VeyraEngine::BlendingShader());
    // No see-through and a full amount let the blue cover the red completely, so the expected
    // pixel is exact.
    effect->SeeThroughness(0);
    effect->Amount(1);
    effect->OnRenderImage(*source, destination);
    const auto& material = effect->Material();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetFloat("_BlendAmount"), 1.0f);
    EXPECT_EQ(material->GetFloat("_SeeThroughness"), 0.0f);
    EXPECT_EQ(material->GetTexture("_BlendTex"), blue);
    EXPECT_EQ(destination.GetPixel(1, 1), (engine::Color{0, 0, 1, 1})) << "the texture over the picture";

    // Textures reach the material only when they change; the floats every frame.
    const int writes = material->textureWrites();
    effect->Amount(0);
    effect->OnRenderImage(*source, destination);
    EXPECT_EQ(material->textureWrites(), writes);
    EXPECT_EQ(destination.GetPixel(1, 1), source->GetPixel(1, 1)) << "nothing of the texture at 0";
    effect->MainTexture(Filled(2, 2, {0, 1, 0, 1}));
    effect->OnRenderImage(*source, destination);
    EXPECT_EQ(material->textureWrites(), writes + 1);
}

TEST_F(EffectsTest, WhileEnabledTheEffectProcessesTheDrawnFrame) {
    engine::Screen::SetSize(8, 8);
    auto* cameraObject = world.Create("Camera");
    cameraObject->AddComponent<engine::Camera>()->backgroundColor({1, 0, 0, 1});
    auto* effect = cameraObject->AddComponent<BlendingEffect>();
    effect->MainTexture(Filled(2, 2, {0, 0, 1, 1}));
    effect->NormalTexture(Filled(2, 2, {0.5f, 0.5f, 1, 1}));
    // Here the shader comes from the resources by its path, where the test above took it from a
    // function.
    effect->Shader(engine::Resources::Load<VeyraEngine::ScreenShader>("shaders/Blending"));
    effect->SeeThroughness(0);
    effect->Amount(1);
    auto& render = world.world().GetSystem<engine::RenderSystem>();
    world.Step();
    // The camera's plain background is red, so blue in the captured frame can only come from the
    // effect.
    EXPECT_EQ(render.Capture()->GetPixel(4, 4), (engine::Color{0, 0, 1, 1}));
    effect->enabled(false);
    world.Step();
    EXPECT_EQ(render.Capture()->GetPixel(4, 4), (engine::Color{1, 0, 0, 1})) << "the plain frame again";
}

TEST_F(EffectsTest, AStretchedSpriteFillsTheCameraView) {
    engine::Screen::SetSize(1080, 1920);
    engine::GameObject* cameraObject = world.Create("Main Camera");
    cameraObject->tag("MainCamera");
    cameraObject->AddComponent<engine::Camera>()->orthographicSize(5);
    engine::GameObject* background = world.Create("Background");
    auto* renderer = background->AddComponent<engine::SpriteRenderer>();
    // The view is 2 * 5 = 10 units high and 10 * 1080 / 1920 = 5.625 wide. The sprite measures 200
    // / 100 = 2 units each way, so the scales are 5.625 / 2 = 2.8125 and 10 / 2 = 5. The two axes
    // are scaled separately, so the sprite's proportions are not kept.
    renderer->sprite(engine::Sprite::Create(std::make_shared<engine::Texture2D>(200, 200), 100));  // 2 x 2 units
    background->AddComponent<VeyraEngine::Utils::AutoStretchSprite>();
    world.Step();
    EXPECT_FLOAT_EQ(background->transform().localScale().x, 2.8125f);
    EXPECT_FLOAT_EQ(background->transform().localScale().y, 5.0f);
    EXPECT_EQ(background->transform().localScale().z, 1.0f);
}

// The sky's angle follows the clock: switched off and on again it jumps to the current time's angle.
TEST_F(EffectsTest, TheSkyTurnsWithTheClock) {
    auto sky = std::make_shared<VeyraEngine::ShaderMaterial>();
    VeyraEngine::SceneSkybox::Material(sky);
    auto* rotater = world.Create("Sky")->AddComponent<SkyboxRotater>();
    rotater->RotationPerSecond = 10;
    // The first toggle switches the turning on. One second at 10 degrees per second gives 10, and
    // the tolerance of 0.2 allows for about one frame's turn, 10 / 60 = 0.17.
    rotater->ToggleSkyboxRotation();
    world.RunFor(1);
    EXPECT_NEAR(sky->GetFloat("_Rotation"), 10, 0.2);
    rotater->ToggleSkyboxRotation();
    world.RunFor(1);
    EXPECT_NEAR(sky->GetFloat("_Rotation"), 10, 0.2);
    rotater->ToggleSkyboxRotation();
    // A single step is enough to go from 10 to about 20: the second spent switched off counts too,
    // as the angle is worked out from the time and not added up.
    world.Step();
    EXPECT_NEAR(sky->GetFloat("_Rotation"), 20, 0.4);
}

}  // namespace
