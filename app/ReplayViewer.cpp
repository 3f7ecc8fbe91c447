#include "app/ReplayViewer.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/Screen.h"
#include "engine/plugins/Plugins.h"
#include "engine/plugins/SharePlugin.h"
#include "engine/ui/GUI.h"
#include "framework/localization/QELLocalization.h"
#include "framework/localization/R3.h"

namespace wibblo {

namespace {
constexpr int kMaxFramesPerCall = 8;  // after a stall the replay catches up over a few frames
constexpr double kMaxOwedSeconds = 0.5;
constexpr float kMarkMargin = 12;  // points

// The "Replay" mark, drawn over the game in its top left corner (with the speed when doubled).
class ReplayMark final : public engine::WorldSystem {
public:
    void Show(const ReplayViewer* viewer) { viewer_ = viewer; }
    void Present(engine::World&) override {
        if (!viewer_) return;
        using VeyraEngine::Localization::QELLocalization;
        std::string text =
            QELLocalization::GetValueOf(VeyraEngine::Localization::R3::strings::BtnReplay.key()).value_or("Replay");
        if (viewer_->speed() == 2)
            text +=
                "  \xC3\x97"
                "2";
        if (viewer_->paused()) text += "  \xE2\x80\x96";
        style_.fontSize = 18;
        style_.alignment = engine::TextAnchor::MiddleCenter;
        style_.normal.textColor = engine::Color::white();
        style_.normal.background = engine::Color(0, 0, 0, 0.55f);
        const engine::Vector2 size = style_.CalcSize(text);
        const float margin = engine::Screen::PointsToPixels(kMarkMargin);
        const float pad = engine::Screen::PointsToPixels(8);
        engine::GUI::Box({margin, margin, size.x + 2 * pad, size.y + pad}, text, style_);
    }
    int order() const override { return 45; }  // over the UI, before the picture goes out (50)

private:
    const ReplayViewer* viewer_ = nullptr;
    engine::GUIStyle style_;
};
}  // namespace

ReplayViewer::ReplayViewer(Replay replay, ReplayPlayer::Setup setup, std::string site)
    : player_(std::move(replay), std::move(setup)), site_(std::move(site)) {}

void ReplayViewer::Share(const std::string& site) {
    // The replay's world is the one running while it is watched: its plugins are the ones given.
    engine::Plugins::share().ShareText(site + ReplayFragment(EncodeReplay(player_.replay())));
}

bool ReplayViewer::Start(std::string& error) {
    if (!player_.Start(error)) return false;
    player_.world().GetSystem<ReplayMark>().Show(this);
    return true;
}

void ReplayViewer::Deliver(const engine::InputEvent& e) {
    if (e.type == engine::InputEventType::Quit) Leave();
    if (e.type != engine::InputEventType::KeyDown) return;
    switch (e.key) {
        case engine::KeyCode::Space:
            TogglePause();
            break;
        case engine::KeyCode::Alpha2:
            ToggleSpeed();
            break;
        case engine::KeyCode::Escape:
            Leave();
            break;
        case engine::KeyCode::S:
            Share(site_);
            break;
        default:
            break;
    }
}

void ReplayViewer::Frame(double realSeconds) {
    if (paused_ || left_ || player_.over() || !player_.playing()) return;
    owed_ = std::min(owed_ + std::max(realSeconds, 0.0) * speed_, kMaxOwedSeconds);
    for (int i = 0; i < kMaxFramesPerCall && player_.playing() && !player_.over(); ++i) {
        const double step = TicksToSeconds(player_.replay().frames[player_.next()].ticks);
        if (step > owed_ + 1e-9) break;
        owed_ = std::max(owed_ - step, 0.0);
        player_.Step();
    }
}

}  // namespace wibblo
