#include "app/HouseAdPanel.h"

#include <algorithm>
#include <cmath>

#include "app/InputKinds.h"
#include "engine/backends/plugins_desktop/DesktopAds.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/input/Screen.h"
#include "engine/plugins/Plugins.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/UiSystem.h"
#include "framework/localization/R3.h"
#include "shell/AppParseManager.h"
#include "shell/StoreLink.h"

namespace wibblo {

namespace {
constexpr std::size_t kGamesShown = 4;
// An opaque card over a dimmed game, like every other panel.
constexpr engine::Color kBackdrop{0, 0, 0, 0.7f};
constexpr engine::Color kShade{0.07f, 0.08f, 0.12f, 1};
constexpr engine::Color kGameCard{1, 1, 1, 0.08f};
constexpr engine::Color kAccent{1.0f, 0.78f, 0.25f, 1};

engine::TextStyle Style(int size, engine::Color color, engine::FontStyle weight = engine::FontStyle::Normal) {
    engine::TextStyle s;
    s.fontSize = std::max(size, 6);
    s.fontStyle = weight;
    s.alignment = engine::TextAnchor::MiddleCenter;
    s.color = color;
    s.wrap = true;
    return s;
}

constexpr float kSmallestTextPoints = 12;

// A text in its box, shrunk (to no less than 60 %, and never below a readable size) where its
// words need more room than English.
void FittedText(engine::DrawList& out, engine::Vector2 at, engine::Vector2 box, const std::string& text, float size,
                engine::Color color, engine::FontStyle weight = engine::FontStyle::Normal) {
    const int readable = static_cast<int>(std::ceil(engine::Screen::PointsToPixels(kSmallestTextPoints)));
    const int largest = std::max(static_cast<int>(size), readable);
    const int fitted =
        engine::FittingFontSize(text, largest, std::max(static_cast<int>(size * 0.6f), readable), weight, box);
    out.Text(at, box, text, Style(fitted, color, weight));
}

// The panel is laid out on a 540x960 grid, scaled to fit the screen and centred. A phone 360
// points wide makes a unit 2/3 of a point: the GET buttons are 68 units high (44 points) and no
// text is below 18 units.
struct PanelGrid {
    float u, left, top;  // u: screen pixels per grid unit
    PanelGrid(float w, float h)
        : u(std::min(w / 540.0f, h / 960.0f)), left((w - 540 * u) / 2), top((h - 960 * u) / 2) {}
    engine::Vector2 at(float x, float y) const { return {left + x * u, top + y * u}; }
    engine::Vector2 size(float x, float y) const { return {x * u, y * u}; }
};

// The top-left corner of game i's card, in grid units.
engine::Vector2 CardAt(std::size_t i) {
    return {60 + static_cast<float>(i % 2) * 220, 240 + static_cast<float>(i / 2) * 290};
}
constexpr engine::Vector2 kCardSize{200, 270};
constexpr engine::Vector2 kGetOffset{30, 188}, kGetSize{140, 68};
constexpr float kGetSlack = 10;  // a finger may land a little outside the small button

// The panel's texts in the player's language; the English one while no language is chosen.
std::string Say(const VeyraEngine::Localization::QELString& key, const char* english) {
    const std::optional<std::string> text = key;
    return text && !text->empty() ? *text : english;
}
}  // namespace

engine::DesktopAds* HouseAdPanel::Ads() {
    if (!engine::World::HasCurrent()) return nullptr;
    return dynamic_cast<engine::DesktopAds*>(&engine::Plugins::ads());
}

bool HouseAdPanel::Showing() {
    const engine::DesktopAds* ads = Ads();
    return ads && ads->showingInterstitial();
}

bool HouseAdPanel::Takes(const engine::InputEvent& e) {
    engine::DesktopAds* ads = Ads();
    if (!ads || !ads->showingInterstitial() || !IsPointerEvent(e)) return false;
    if (IsPress(e)) {
        // "GET" opens that game's store page; a press anywhere else only closes the panel.
        if (const Game* game = GameWithGetAt(e.position)) Zelvo::Plus::OpenLink(game->link);
        ads->Dismiss();
    }
    // Releases pass, so that no button or finger stays held down under the panel.
    return e.type != engine::InputEventType::MouseUp && e.type != engine::InputEventType::TouchUp &&
           e.type != engine::InputEventType::TouchCancel;
}

void HouseAdPanel::Present(engine::World& world) {
    if (!Showing()) return;
    DrawInto(world.GetSystem<engine::RenderSystem>().drawList(), world.clock().realtimeSinceStartup);
    auto& ui = world.GetSystem<engine::UiSystem>();
    for (const auto& box : boxes_) ui.RecordGuiBox(box.text, box.rect, box.tap);
}

void HouseAdPanel::LoadGames() {
    loaded_ = true;
    const auto list = engine::Resources::Load<engine::TextAsset>("apps/applist");
    const Zelvo::Plus::AppParseManager apps(list.get());
    for (const auto& app : apps.GetAppList()) {
        if (games_.size() == kGamesShown) break;
        games_.push_back(
            {app.name, app.icon.empty() ? nullptr : engine::Resources::Load<engine::Texture2D>(app.icon), app.aaddres});
    }
}

const HouseAdPanel::Game* HouseAdPanel::GameWithGetAt(engine::Vector2 screenPx) {
    if (!loaded_) LoadGames();
    const PanelGrid grid(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    for (std::size_t i = 0; i < games_.size(); ++i) {
        const engine::Vector2 corner =
            grid.at(CardAt(i).x + kGetOffset.x - kGetSlack, CardAt(i).y + kGetOffset.y - kGetSlack);
        const engine::Vector2 extent = grid.size(kGetSize.x + 2 * kGetSlack, kGetSize.y + 2 * kGetSlack);
        if (screenPx.x >= corner.x && screenPx.x < corner.x + extent.x && screenPx.y >= corner.y &&
            screenPx.y < corner.y + extent.y)
            return &games_[i];
    }
    return nullptr;
}

void HouseAdPanel::Fitted(engine::DrawList& out, engine::Vector2 at, engine::Vector2 box, const std::string& text,
                          float size, engine::Color color, engine::FontStyle weight) {
    FittedText(out, at, box, text, size, color, weight);
    Record(text, at, box);
}

void HouseAdPanel::Record(const std::string& text, engine::Vector2 at, engine::Vector2 box, bool tap) {
    boxes_.push_back({text, {at.x, at.y, box.x, box.y}, tap});
}

void HouseAdPanel::DrawInto(engine::DrawList& out, double realTime) {
    if (!loaded_) LoadGames();
    boxes_.clear();
    const float w = static_cast<float>(out.width()), h = static_cast<float>(out.height());
    const PanelGrid grid(w, h);
    const float u = grid.u;
    auto at = [&](float x, float y) { return grid.at(x, y); };
    auto size = [&](float x, float y) { return grid.size(x, y); };

    out.Quad({0, 0}, {w, h}, kBackdrop);
    out.Quad(at(8, 8), size(524, 944), kShade);
    using Keys = VeyraEngine::Localization::R3::strings;
    // The badge grows with its word ("AD", "ANZEIGE", "QUẢNG CÁO").
    const engine::TextStyle badge = Style(static_cast<int>(18 * u), kShade, engine::FontStyle::Bold);
    const std::string adWord = Say(Keys::TxtAd, "AD");
    const float badgeWidth = std::max(44 * u, engine::MeasureText(adWord, badge.fontSize, badge.fontStyle).x + 14 * u);
    out.Quad(at(24, 24), {badgeWidth, 30 * u}, kAccent);
    out.Text(at(24, 24), {badgeWidth, 30 * u}, adWord, badge);
    Record(adWord, at(24, 24), {badgeWidth, 30 * u});
    // A press anywhere closes the panel; the X says so where players look for it.
    out.Circle(at(492, 58), 34 * u, engine::Color{1, 1, 1, 0.15f});
    out.Text(at(458, 24), size(68, 68), "X",
             Style(static_cast<int>(28 * u), engine::Color::white(), engine::FontStyle::Bold));
    Record("X", at(458, 24), size(68, 68));

    Fitted(out, at(40, 110), size(460, 60), Say(Keys::TxtMoreGamesFrom, "More games from Zelvo"), 36 * u,
           engine::Color::white(), engine::FontStyle::Bold);
    Fitted(out, at(40, 170), size(460, 40), Say(Keys::TxtFreeToPlay, "Free to play, one finger each"), 20 * u,
           engine::Color{1, 1, 1, 0.7f});

    const std::string get = Say(Keys::BtnGet, "GET");
    for (std::size_t i = 0; i < games_.size(); ++i) {
        const float x = CardAt(i).x, y = CardAt(i).y;
        out.Quad(at(x, y), size(kCardSize.x, kCardSize.y), kGameCard);
        if (games_[i].icon) out.Quad(at(x + 40, y + 20), size(120, 120), engine::Color::white(), games_[i].icon);
        else out.Circle(at(x + 100, y + 80), 60 * u, kAccent);
        Fitted(out, at(x + 10, y + 146), size(180, 36), games_[i].name, 20 * u, engine::Color::white(),
               engine::FontStyle::Bold);
        const engine::Vector2 getAt = at(x + kGetOffset.x, y + kGetOffset.y), getSize = size(kGetSize.x, kGetSize.y);
        out.Quad(getAt, getSize, kAccent);
        FittedText(out, getAt, getSize, get, 22 * u, kShade, engine::FontStyle::Bold);
        Record(get, getAt, getSize, true);
    }

    // A slow pulse, so the way out is easy to see.
    const float pulse = 0.55f + 0.45f * static_cast<float>(0.5 + 0.5 * std::sin(realTime * 3.0));
    Fitted(out, at(40, 850), size(460, 50), Say(Keys::TxtTapToContinue, "Tap anywhere to continue"), 24 * u,
           engine::Color{1, 1, 1, pulse});
}

}  // namespace wibblo
