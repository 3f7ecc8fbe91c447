#pragma once
// The desktop's interstitial: while the house ad shows, a full-screen panel of the maker's other
// games covers the frame, and the next press anywhere closes it (the press goes no further); a
// press on a game's "GET" opens that game's store page first.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/input/InputEvent.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiStyle.h"
#include "engine/ui/UiSystem.h"

namespace engine {
class DesktopAds;
class Texture2D;
}  // namespace engine

namespace wibblo {

class HouseAdPanel final : public engine::WorldSystem {
public:
    // The desktop ads installed on the current world, or nullptr (tests keep the fake).
    static engine::DesktopAds* Ads();
    static bool Showing();
    // True when the panel took the event: presses close it, pointer moves under it go nowhere.
    bool Takes(const engine::InputEvent& event);

    // Drawn over everything else, just before the frame goes to the backend.
    void Present(engine::World& world) override;
    int order() const override { return 40; }  // before the render system presents (50)

    // In the interface's look: `palette` is the UI's, which follows the game's theme.
    void DrawInto(engine::DrawList& out, double realTime, const engine::UiPalette& palette);
    // The texts and buttons of the last DrawInto, as the UI's boxes of text (screen pixels, y down).
    const std::vector<engine::UiSystem::GuiBox>& boxes() const { return boxes_; }

private:
    struct Game {
        std::string name;
        std::shared_ptr<engine::Texture2D> icon;
        std::string link;  // its store page
    };
    // The game whose "GET" is under the screen point (pixels, y down), or nullptr.
    const Game* GameWithGetAt(engine::Vector2 screenPx);
    void LoadGames();
    void Fitted(engine::DrawList& out, engine::Vector2 at, engine::Vector2 box, const std::string& text, float size,
                engine::Color color, engine::FontStyle weight = engine::FontStyle::Normal);
    void Record(const std::string& text, engine::Vector2 at, engine::Vector2 box, bool tap = false);
    bool loaded_ = false;
    std::vector<Game> games_;
    std::vector<engine::UiSystem::GuiBox> boxes_;
};

}  // namespace wibblo
