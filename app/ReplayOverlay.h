#pragma once
// What a watched replay shows over the game: the "Replay" mark at the top and, for a finger, a row
// of controls at the bottom (pause or play, twice the speed, the sound, share, leave) in the
// button family's look: the palette's fill, the family's corner, 44-point targets. It stands
// between the replay's world and the screen: the picture the world presents is kept, so a paused
// replay, whose world runs no frames, still shows its controls as they change.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/UiStyle.h"

namespace engine {
class Texture2D;
}

namespace wibblo {

enum class ReplayControl { Pause, Speed, Sound, Share, Leave };
inline constexpr std::array kReplayControls{ReplayControl::Pause, ReplayControl::Speed, ReplayControl::Sound,
                                            ReplayControl::Share, ReplayControl::Leave};
// "ReplayPause", ...: what a script clicks and the state names.
std::string_view ReplayControlName(ReplayControl control);

// What the overlay shows, as the viewer stands.
struct ReplayLook {
    bool paused = false, doubled = false, muted = false;
    std::optional<ReplayControl> held;  // drawn pressed
};

class ReplayOverlay final : public engine::RenderBackend {
public:
    // `screen`: where the pictures go; nullptr: nowhere (they are still laid out).
    ReplayOverlay(std::unique_ptr<engine::RenderBackend> screen, const ReplayLook& look);

    // A picture of the replay's world: kept, drawn over and handed on. Called in the world's
    // frame, where the screen, the language, the palette and the assets are the replay's.
    void Present(const engine::DrawList& frame) override;
    // The kept picture again, with the look as it stands now.
    void Repaint();

    // The control at `px` (the replay's screen in pixels, y down), as laid out last.
    std::optional<ReplayControl> At(engine::Vector2 px) const;
    engine::Rect RectOf(ReplayControl control) const { return rects_[static_cast<std::size_t>(control)]; }
    engine::Rect markRect() const { return markRect_; }
    const std::string& markText() const { return markText_; }
    bool laidOut() const { return laidOut_; }

private:
    void Layout();
    void DrawOver(engine::DrawList& out) const;
    std::shared_ptr<engine::Texture2D> IconOf(ReplayControl control) const;

    std::unique_ptr<engine::RenderBackend> screen_;
    const ReplayLook& look_;
    engine::DrawList picture_, shown_;
    engine::UiPalette palette_ = engine::UiPalette::FromTheme({0.2f, 0.45f, 0.8f});
    float pixelsPerPoint_ = 1;
    bool rightToLeft_ = false;
    bool laidOut_ = false;
    std::array<engine::Rect, kReplayControls.size()> rects_{};
    engine::Rect markRect_{};
    std::string mark_;      // the localized word
    std::string markText_;  // with the speed and the pause as drawn
    int markFont_ = 18;
    struct Icons {
        std::shared_ptr<engine::Texture2D> pause, play, faster, soundOn, soundOff, share, leave;
    } icons_;
};

}  // namespace wibblo
