// The menu at any window size, from the start or after a live resize: its texts, the buttons and
// the head stay on screen and apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "WibbloRun.h"
#include "engine/backends/shared/ImageFile.h"
#include "engine/render/Texture2D.h"

namespace {

using app_tests::RunResult;
using app_tests::WibbloRun;

struct Box {
    std::string name;
    float x, y, w, h;
};

// The comparisons are strict, so boxes that merely touch are apart: one ending at x = 10 and one
// starting at 10 do not overlap.
bool Overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// `j` must hold all four keys, since `operator[]` on a const json does not cope with a missing
// one.
Box Of(const std::string& name, const nlohmann::json& j) {
    return {name, j["x"].get<float>(), j["y"].get<float>(), j["w"].get<float>(), j["h"].get<float>()};
}

// The menu's texts and every button but the full-screen start control. The score label's box
// spans the screen's width around a centred text, so it only has to stay on screen.
std::vector<Box> MenuBoxes(const nlohmann::json& state) {
    std::vector<Box> boxes;
    // A missing label is passed over here; only the lower bound on the number of boxes in
    // `ExpectFitted` can show it.
    for (const char* label : {"Title", "LastScore", "BestScore", "StartPrompt"})
        if (state["text_boxes"].contains(label)) boxes.push_back(Of(label, state["text_boxes"][label]));
    for (const auto& [name, button] : state["buttons"].items())
        if (name != "StartButton") boxes.push_back(Of(name, button));
    return boxes;
}

struct Size {
    int width, height;
    std::string text() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// The ASSERT in here ends only this helper, not the test that called it, so callers carry on with
// their own checks after it fails.
void ExpectFitted(const nlohmann::json& state, Size screen) {
    const std::vector<Box> boxes = MenuBoxes(state);
    // Without this bound, a state with no boxes would pass the loops below unchecked.
    ASSERT_GE(boxes.size(), 8u) << "the four texts and the shell's buttons";
    auto onScreen = [&](const Box& b) {
        EXPECT_GE(b.x, 0) << b.name;
        EXPECT_GE(b.y, 0) << b.name;
        // Half a pixel of rounding is allowed at the right and bottom edges: on a 300 wide screen
        // a box may end at 300.5. The left and top edges get no such slack.
        EXPECT_LE(b.x + b.w, static_cast<float>(screen.width) + 0.5f) << b.name;
        EXPECT_LE(b.y + b.h, static_cast<float>(screen.height) + 0.5f) << b.name;
    };
    onScreen(Of("Score", state["text_boxes"]["Score"]));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        onScreen(boxes[i]);
        // Starting at `i + 1` compares each pair once and no box with itself: 8 boxes make 28
        // pairs.
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << boxes[i].name << " and " << boxes[j].name;
    }
    // The head waits between the scores and the prompt, on neither.
    const auto& head = state["head"];
    const float r = head["screen_radius"].get<float>();
    // The head is tested as the square around its circle: centre (100, 200) with radius 30 gives a
    // 60 by 60 box from (70, 170). This is stricter than the circle, as the corners count too.
    const Box disc{"head", head["screen_x"].get<float>() - r, head["screen_y"].get<float>() - r, 2 * r, 2 * r};
    EXPECT_GT(r, 0);
    for (const Box& b : boxes) EXPECT_FALSE(Overlap(disc, b)) << "the head and " << b.name;
}

TEST(WindowSize, TheMenuFitsEveryShapeFromTheStart) {
    // One folder serves every size, because `Run` deletes the old state file before it starts the
    // binary.
    const WibbloRun run("window_sizes");
    for (const Size size : {Size{540, 960}, Size{1280, 720}, Size{2560, 600}, Size{300, 1000}, Size{1080, 2340}}) {
        SCOPED_TRACE(size.text());
        const RunResult r = run.Run("--seed 1 --frames 20 --renderer none --size " + size.text());
        ASSERT_EQ(r.exitCode, 0) << r.output;
        ExpectFitted(r.state, size);
    }
}

TEST(WindowSize, ALiveResizeFitsTheMenuAgainAndThePictureFollows) {
    const WibbloRun run("window_resize");
    // Portrait, then landscape, then very narrow, all in one run.
    const std::vector<std::pair<long, Size>> steps = {{20, {1280, 720}}, {40, {300, 1000}}};
    // Both runs below get the same script, and the frame count decides how far they get into it.
    // The first stops after 22 frames, past the resize at 20 but short of the one at 40; the
    // second runs 42 frames and takes both.
    std::vector<nlohmann::json> script;
    for (const auto& [frame, size] : steps)
        script.push_back({{"frame", frame}, {"type", "resize"}, {"width", size.width}, {"height", size.height}});
    const std::string input = run.WriteScript(script);
    for (const auto& [frame, size] : steps) {
        SCOPED_TRACE(size.text());
        // Both runs use this path. If the second wrote no picture, the 1280x720 one would still
        // lie here and fail the size checks for 300x1000.
        const std::string picture = run.file("last.png").string();
        const RunResult r = run.Run("--seed 1 --frames " + std::to_string(frame + 2) + " --input " + input +
                                    " --screenshot " + picture);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        ExpectFitted(r.state, size);
        const nlohmann::json& button = r.state["buttons"]["StartButton"];
        EXPECT_EQ(button["w"].get<float>(), static_cast<float>(size.width)) << "the start control fills the screen";
        EXPECT_EQ(button["h"].get<float>(), static_cast<float>(size.height));
        const auto shot = engine::LoadImageFile(picture);
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->width(), size.width);
        EXPECT_EQ(shot->height(), size.height);
    }
}

TEST(WindowSize, ABadResizeEventNamesItsLine) {
    const WibbloRun run("window_resize_bad");
    const std::string input = run.WriteScript({{{"frame", 5}, {"type", "resize"}, {"width", 20}, {"height", 700}}});
    const RunResult r = run.Run("--frames 10 --input " + input);
    // An exact 2 tells a refused script from a run that never started or was killed, which gives
    // -1.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("line 1: resize needs whole numbers width and height"), std::string::npos) << r.output;
}

}  // namespace
