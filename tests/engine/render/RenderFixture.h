/*
 * Sets up a 200 by 400 screen, a temporary assets folder and a test world whose render system
 * draws into a texture. A test writes its pictures and materials into the folder, creates objects
 * in the world, then asks for a picture, which steps the world once and returns the backend's
 * frame. Pixels of that frame are compared with expected colours within a tolerance, so rounding
 * does not fail a test. The folder, the world and the screen size last for one test.
 */
#pragma once
// A world drawn offscreen on a small screen, with its own assets folder for pictures and
// materials written by the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/backends/render_offscreen/OffscreenBackend.h"
#include "engine/backends/shared/ImageFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "support/TestWorld.h"

namespace render_test {

// A white disc of `radius` pixels centred in a square picture, with a one-pixel soft edge.
inline std::shared_ptr<engine::Texture2D> DiscPicture(int size, float radius) {
    auto t = std::make_shared<engine::Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance is measured from the pixel's centre, hence the added halves. With radius
            // 31, alpha is 1 at distance 30.5, 0.5 at 31 and 0 from 31.5 on.
            const float d = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f);
            t->SetPixel(x, y, {1, 1, 1, std::clamp(radius + 0.5f - d, 0.0f, 1.0f)});
        }
    return t;
}

// The process id keeps parallel test programs apart and the counter keeps calls within one program
// apart. Leftovers under the same name are removed first. The caller deletes the folder when done.
inline std::filesystem::path FreshDir(const std::string& name) {
    static int counter = 0;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("wibblo-render-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Replaces an existing file. The unnamed stream closes at the end of its statement, so the content
// can be read as soon as this returns.
inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Rounds to nearest, so 0.5 gives 128. Values outside 0 to 1 are not clamped.
inline int Byte(float v) { return static_cast<int>(std::lround(v * 255)); }

// Channels of a pixel within `tolerance` (0..255) of a colour.
inline ::testing::AssertionResult PixelIs(const engine::Texture2D& t, int x, int y, engine::Color c,
                                          int tolerance = 3) {
    const engine::Color p = t.GetPixel(x, y);
    // Alpha is not compared. A difference equal to the tolerance still passes.
    const int got[3] = {Byte(p.r), Byte(p.g), Byte(p.b)}, want[3] = {Byte(c.r), Byte(c.g), Byte(c.b)};
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "pixel (" << x << ", " << y << ") is (" << got[0] << ", " << got[1] << ", " << got[2]
                   << "), expected (" << want[0] << ", " << want[1] << ", " << want[2] << ")";
    return ::testing::AssertionSuccess();
}

class RenderTest : public ::testing::Test {
public:
    static constexpr int kWidth = 200, kHeight = 400;  // 5 world units of half height: 40 px a unit

    RenderTest() : assets(FreshDir("assets")) {
        std::filesystem::create_directories(assets / "sprites");
        std::filesystem::create_directories(assets / "materials");
        engine::Screen::SetSize(kWidth, kHeight);
        testing_support::TestWorldOptions options;
        options.assetsDir = assets.string();
        tw = std::make_unique<testing_support::TestWorld>(std::move(options));
        auto backend = std::make_unique<engine::OffscreenBackend>();
        // The plain pointer is taken before ownership moves to the render system, since the
        // unique_ptr is null afterwards. It must not be used once the world is gone.
        offscreen = backend.get();
        tw->world().GetSystem<engine::RenderSystem>().SetBackend(std::move(backend));
    }
    ~RenderTest() override {
        // The world goes first, while its assets folder and screen size still stand. As a member
        // it would otherwise outlive this body.
        tw.reset();
        engine::Screen::Reset();
        std::filesystem::remove_all(assets);
    }

    // With size 5 the view is 10 units high, so 400 / 10 gives 40 pixels a unit and the world
    // origin lands on pixel (100, 200).
    engine::Camera* MakeCamera(engine::Color background, const std::string& tag = "MainCamera") {
        engine::GameObject* go = tw->Create("Main Camera");
        go->tag(tag);
        go->transform().position({0, 0, -10});
        auto* cam = go->AddComponent<engine::Camera>();
        cam->backgroundColor(background);
        cam->orthographicSize(5);
        return cam;
    }

    // Each call advances the world by a frame, so changes made since the last call show up in the
    // result.
    const engine::Texture2D& Picture() {
        tw->Step();
        return offscreen->frame();
    }

    std::filesystem::path assets;
    std::unique_ptr<testing_support::TestWorld> tw;
    engine::OffscreenBackend* offscreen = nullptr;
};

}  // namespace render_test
