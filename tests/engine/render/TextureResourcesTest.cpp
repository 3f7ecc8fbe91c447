// Picture resources: PNG textures and sprites loaded by path, bad files reported, discs recognised.
#include <gtest/gtest.h>

#include <algorithm>

#include "RenderFixture.h"
#include "engine/backends/shared/ImageFile.h"
#include "engine/data/Resources.h"
#include "engine/render/DiscShape.h"
#include "engine/render/Material.h"

namespace {

using engine::Color;

// Each test writes small asset files, or builds pictures in memory, and checks what loading or
// disc detection makes of them. The fixture tests put files under `assets` first and then load
// them by a path without extension, where the requested type decides which files are read.
// Textures, their pixels and the error log are tied together: a picture is opened from its header,
// decoded later, and any damage is logged at that point, so the order of the checks matters. The
// disc test needs no written files and works on sprites made from pictures in memory, apart from
// the circle asset.
class PictureResourcesTest : public render_test::RenderTest {};

TEST_F(PictureResourcesTest, PngRoundTripAndSharedTexture) {
    // Width and height differ, so mixing up rows and columns would change the bytes compared
    // below.
    auto picture = std::make_shared<engine::Texture2D>(3, 2);
    picture->SetPixel(0, 0, {1, 0, 0, 1});
    picture->SetPixel(2, 1, {0, 0.5f, 1, 0.25f});
    ASSERT_TRUE(engine::SavePng(*picture, (assets / "sprites/flag.png").string()));
    render_test::WriteFile(assets / "sprites/flag.sprite.json", R"({"pixelsPerUnit": 30, "pivot": [0, 1]})");

    auto texture = engine::Resources::Load<engine::Texture2D>("sprites/flag");
    ASSERT_TRUE(texture);
    // Both sides are stored bytes, so the rounding of 0.5 and 0.25 to eight bits has already
    // happened and exact equality holds.
    EXPECT_EQ(texture->pixels(), picture->pixels());
    EXPECT_EQ(texture->name, "flag");
    auto sprite = engine::Resources::Load<engine::Sprite>("sprites/flag");
    ASSERT_TRUE(sprite);
    // This compares pointers: a second texture with equal pixels would fail.
    EXPECT_EQ(sprite->texture, texture);  // loaded once
    EXPECT_EQ(sprite->pixelsPerUnit, 30);
    EXPECT_EQ(sprite->pivot, (engine::Vector2{0, 1}));
    EXPECT_EQ(sprite->discRadius, 0);

    EXPECT_FALSE(engine::SavePng(*picture, (assets / "sprites/flag.png/x.png").string())) << "a file is no folder";
}

TEST_F(PictureResourcesTest, BadFilesAreReportedNotFatal) {
    render_test::WriteFile(assets / "sprites/broken.png", "not a picture");
    render_test::WriteFile(assets / "materials/bad.json", R"({"color": [1, "red", 0]})");
    render_test::WriteFile(assets / "materials/notjson.json", "{");
    render_test::WriteFile(assets / "materials/hex.json", R"({"color": "#FF000080"})");
    ASSERT_TRUE(engine::SavePng(*render_test::DiscPicture(16, 7), (assets / "sprites/odd.png").string()));
    render_test::WriteFile(assets / "sprites/odd.sprite.json", R"({"pixelsPerUnit": -1})");

    EXPECT_EQ(engine::Resources::Load<engine::Sprite>("sprites/broken"), nullptr);
    EXPECT_EQ(engine::Resources::Load<engine::Material>("materials/bad"), nullptr);
    // The message gives the file and the place inside it, so an author can find the faulty value.
    EXPECT_TRUE(tw->log().Contains("materials/bad.json: /color"));
    EXPECT_EQ(engine::Resources::Load<engine::Material>("materials/notjson"), nullptr);
    EXPECT_EQ(engine::Resources::Load<engine::Material>("materials/missing"), nullptr);
    auto hex = engine::Resources::Load<engine::Material>("materials/hex");
    ASSERT_TRUE(hex);
    // The last two hex digits are alpha: 80 is 128, giving 128 / 255, about 0.502.
    EXPECT_NEAR(hex->color().a, 128 / 255.0f, 1e-6f);
    // A bad settings file leaves the sprite as it would be without one.
    auto odd = engine::Resources::Load<engine::Sprite>("sprites/odd");
    ASSERT_TRUE(odd);
    // The rejected -1 leaves the default of 100 in place.
    EXPECT_EQ(odd->pixelsPerUnit, 100);
    EXPECT_TRUE(tw->log().Contains("odd.sprite.json: /pixelsPerUnit"));
}

// A texture's pixels are decoded when first read; a file whose pixels are damaged behind a good
// header gives a transparent texture and one error naming it, and is no sprite.
TEST_F(PictureResourcesTest, TexturesDecodeOnFirstUse) {
    auto picture = render_test::DiscPicture(16, 7);
    std::string error;
    const std::optional<std::string> png = engine::EncodePng(*picture, error);
    ASSERT_TRUE(png) << error;
    render_test::WriteFile(assets / "sprites/later.png", *png);
    std::string damaged = *png;
    // The chunk's data starts four bytes after the "IDAT" tag, so offset 10 hits its seventh byte.
    // The size stands in the earlier IHDR chunk and stays readable.
    damaged[damaged.find("IDAT") + 10] ^= 0x5A;
    render_test::WriteFile(assets / "sprites/damaged.png", damaged);

    auto later = engine::Resources::Load<engine::Texture2D>("sprites/later");
    ASSERT_TRUE(later);
    EXPECT_EQ(later->width(), 16);
    // Must come before GetPixel, which triggers the decoding; asking for the width does not.
    EXPECT_FALSE(later->decoded());
    EXPECT_EQ(later->GetPixel(8, 8), picture->GetPixel(8, 8));
    EXPECT_TRUE(later->decoded());
    EXPECT_EQ(later->pixels(), picture->pixels());

    auto bad = engine::Resources::Load<engine::Texture2D>("sprites/damaged");
    ASSERT_TRUE(bad);
    // Nothing has read the pixels yet, so the damage is still unnoticed. The next line forces the
    // decoding and with it the error.
    EXPECT_FALSE(tw->log().Contains("damaged.png"));
    EXPECT_EQ(bad->pixels(), std::vector<std::uint8_t>(16 * 16 * 4, 0));
    // Counts afresh on every call, so the same check can be repeated after the sprite load.
    const auto said = [&] {
        return std::count_if(tw->log().entries().begin(), tw->log().entries().end(), [](const engine::LogEntry& e) {
            return e.level == engine::LogLevel::Error && e.message.find("sprites/damaged.png: ") != std::string::npos;
        });
    };
    EXPECT_EQ(said(), 1);
    EXPECT_EQ(engine::Resources::Load<engine::Sprite>("sprites/damaged"), nullptr);
    EXPECT_EQ(said(), 1) << "said once";
}

// The game's circle picture is recognised as a disc and drawn as one.
TEST(DiscShapeTest, RecognisesDiscsOnly) {
    testing_support::TestWorld tw;
    auto circle = engine::Resources::Load<engine::Sprite>("sprites/circle");
    ASSERT_TRUE(circle);
    // The tolerance is one pixel, so a radius from 62 to 64 passes.
    EXPECT_NEAR(circle->discRadius, 63, 1);
    EXPECT_EQ(circle->discColor, Color::white());

    auto ring = render_test::DiscPicture(32, 14);
    // One clear pixel in the middle is enough to reject the shape, although its outline is still
    // round.
    ring->SetPixel(16, 16, Color::clear());  // a hole
    auto holed = engine::Sprite::Create(ring);
    EXPECT_FALSE(engine::DetectDisc(*holed));
    // One solid colour without holes, so only the outline tells it from a disc.
    auto square = std::make_shared<engine::Texture2D>(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) square->SetPixel(x, y, Color::white());
    EXPECT_FALSE(engine::DetectDisc(*engine::Sprite::Create(square)));
    auto twoTone = render_test::DiscPicture(32, 14);
    // Paints x 0 to 15 of row 16 red, leaving two opaque colours where a disc may have one.
    for (int x = 0; x < 16; ++x) twoTone->SetPixel(x, 16, {1, 0, 0, 1});
    EXPECT_FALSE(engine::DetectDisc(*engine::Sprite::Create(twoTone)));
}

}  // namespace
