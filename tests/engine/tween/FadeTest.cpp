// Fades: the alpha alone moved and keyed by what it fades; a material's fade holds its asset.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Fades.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using engine::Color;
namespace Tweens = engine::Tweens;

class FadeTest : public tween_tests::TweenFixture {};

// Each fade moves the alpha alone, ends exactly on it, and is keyed by what it fades.
TEST_F(FadeTest, FadesMoveOnlyTheAlpha) {
    const Color start{0.2f, 0.4f, 0.6f, 0.9f};
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    auto* label = tw.Create("label")->AddComponent<engine::Text>();
    auto* mesh = tw.Create("mesh")->AddComponent<engine::TextMesh>();
    auto* group = tw.Create("group")->AddComponent<engine::CanvasGroup>();
    auto material = std::make_shared<engine::Material>();
    sprite->color(start);
    label->color(start);
    mesh->color(start);
    material->color(start);
    group->alpha(0.9f);

    Tweens::Fade(*sprite, 0.3f, 0.3f);
    Tweens::Fade(*label, 0.0f, 0.3f);
    Tweens::Fade(*mesh, 1.0f, 0.3f);
    Tweens::Fade(*group, 0.6f, 0.3f);
    Tweens::Fade(material, 0.1f, 0.3f);
    EXPECT_TRUE(Tweens::IsTweening(sprite));
    EXPECT_TRUE(Tweens::IsTweening(group));
    EXPECT_TRUE(Tweens::IsTweening(material));
    tw.Step(Frames(0.3));
    EXPECT_EQ(sprite->color(), start.WithAlpha(0.3f));
    EXPECT_EQ(label->color(), start.WithAlpha(0.0f));
    EXPECT_EQ(mesh->color(), start.WithAlpha(1.0f));
    EXPECT_EQ(material->color(), start.WithAlpha(0.1f));
    EXPECT_EQ(group->alpha(), 0.6f);

    EXPECT_FALSE(Tweens::Fade(std::shared_ptr<engine::Material>(), 0.0f, 1.0f).IsActive());
}

// A material's fade keeps the shared asset alive until it ends, and is killed by the asset.
TEST_F(FadeTest, MaterialFadeHoldsAndIsKilledByItsAsset) {
    auto material = std::make_shared<engine::Material>();
    std::weak_ptr<engine::Material> watch = material;
    engine::Material* key = material.get();
    Tweens::Fade(material, 0.0f, 1.0f);
    material.reset();
    tw.Step(10);
    ASSERT_FALSE(watch.expired());
    const float stood = watch.lock()->color().a;
    EXPECT_LT(stood, 1.0f);
    EXPECT_EQ(Tweens::Kill(key), 1);
    tw.Step(1);  // released at the end of the tween phase
    EXPECT_TRUE(watch.expired());
}

}  // namespace
