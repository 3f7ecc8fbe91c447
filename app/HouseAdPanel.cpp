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
#include "engine/render/TextLanguage.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RoundedBox.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/UiSystem.h"
#include "framework/localization/R3.h"
#include "shell/AppParseManager.h"
#include "shell/StoreLink.h"

namespace wibblo {

namespace {
constexpr std::size_t kGamesShown = 4;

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

// The top-left corner of game i's card, in grid units: two to a row, read from the right in a
// right-to-left language.
engine::Vector2 CardAt(std::size_t i) {
    const std::size_t column = engine::TextLanguageIsRightToLeft() ? 1 - i % 2 : i % 2;
    return {60 + static_cast<float>(column) * 220, 240 + static_cast<float>(i / 2) * 290};
}
constexpr engine::Vector2 kCardSize{200, 270};
constexpr engine::Vector2 kGetOffset{30, 188}, kGetSize{140, 68};
constexpr float kLabelInset = 12;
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
    auto& ui = world.GetSystem<engine::UiSystem>();
    DrawInto(world.GetSystem<engine::RenderSystem>().drawList(), world.clock().realtimeSinceStartup, ui.palette());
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

// Laid out as the other panels are: a card over the backdrop, the close control in the card's
// corner, a title with its accent bar, the games on tiles, the one thing to press in the accent.
void HouseAdPanel::DrawInto(engine::DrawList& out, double realTime, const engine::UiPalette& palette) {
    if (!loaded_) LoadGames();
    boxes_.clear();
    const float w = static_cast<float>(out.width()), h = static_cast<float>(out.height());
    const PanelGrid grid(w, h);
    const float u = grid.u;
    auto at = [&](float x, float y) { return grid.at(x, y); };
    auto size = [&](float x, float y) { return grid.size(x, y); };
    auto fill = [&](engine::Vector2 corner, engine::Vector2 extent, float radius, engine::Color color) {
        engine::AppendRoundedBox(out, {corner.x, corner.y, extent.x, extent.y}, radius * u, color);
    };
    using engine::FontStyle;
    using engine::UiShape;
    using engine::UiType;

    out.Quad({0, 0}, {w, h}, palette.backdrop);
    const engine::Rect card{at(8, 8).x, at(8, 8).y, 524 * u, 944 * u};
    engine::AppendCardShadow(out, card, UiShape::kCornerRadius * u, u, palette.shadow);
    fill(at(8, 8), size(524, 944), UiShape::kCornerRadius, palette.card);

    using Keys = VeyraEngine::Localization::R3::strings;
    // The badge grows with its word ("AD", "ANZEIGE", "QUẢNG CÁO").
    const engine::TextStyle badge = Style(static_cast<int>(UiType::kFine * u), palette.text, FontStyle::Bold);
    const std::string adWord = Say(Keys::TxtAd, "AD");
    const float badgeWidth = std::max(44 * u, engine::MeasureText(adWord, badge.fontSize, badge.fontStyle).x + 16 * u);
    fill(at(24, 35), {badgeWidth, 30 * u}, UiShape::kCornerRadius / 2, palette.accent);
    out.Text(at(24, 35), {badgeWidth, 30 * u}, adWord, badge);
    Record(adWord, at(24, 35), {badgeWidth, 30 * u});
    // A press anywhere closes the panel; the X says so where players look for it, as on the
    // other panels.
    fill(at(454, 16), size(68, 68), UiShape::kCornerRadius, palette.buttonQuiet);
    out.Text(at(454, 16), size(68, 68), "X", Style(static_cast<int>(40 * u), palette.text, FontStyle::Bold));
    Record("X", at(454, 16), size(68, 68));

    Fitted(out, at(40, 100), size(460, 64), Say(Keys::TxtMoreGamesFrom, "More games from Zelvo"),
           static_cast<float>(UiType::kTitle) * u, palette.text, FontStyle::Bold);
    fill(at(238, 166), size(64, 5), 2, palette.accent);
    Fitted(out, at(40, 180), size(460, 40), Say(Keys::TxtFreeToPlay, "Free to play, one finger each"),
           static_cast<float>(UiType::kSmall) * u, palette.textQuiet);

    const std::string get = Say(Keys::BtnGet, "GET");
    for (std::size_t i = 0; i < games_.size(); ++i) {
        const float x = CardAt(i).x, y = CardAt(i).y;
        fill(at(x, y), size(kCardSize.x, kCardSize.y), UiShape::kCornerRadius, palette.cardHeader);
        if (games_[i].icon) out.Quad(at(x + 40, y + 20), size(120, 120), engine::Color::white(), games_[i].icon);
        else out.Circle(at(x + 100, y + 80), 60 * u, palette.accent);
        Fitted(out, at(x + 10, y + 146), size(180, 36), games_[i].name, static_cast<float>(UiType::kSmall) * u,
               palette.text, FontStyle::Bold);
        const engine::Vector2 getAt = at(x + kGetOffset.x, y + kGetOffset.y), getSize = size(kGetSize.x, kGetSize.y);
        fill(getAt, getSize, UiShape::kCornerRadius, palette.accent);
        // The label keeps a button's inner margin, so long words do not touch its edges.
        FittedText(out, {getAt.x + kLabelInset * u, getAt.y}, {getSize.x - 2 * kLabelInset * u, getSize.y}, get,
                   static_cast<float>(UiType::kLabel) * u, palette.text, FontStyle::Bold);
        Record(get, getAt, getSize, true);
    }

    // A slow pulse, so the way out is easy to see.
    const float pulse = 0.55f + 0.45f * static_cast<float>(0.5 + 0.5 * std::sin(realTime * 3.0));
    Fitted(out, at(40, 850), size(460, 50), Say(Keys::TxtTapToContinue, "Tap anywhere to continue"),
           static_cast<float>(UiType::kBody) * u, palette.text.WithAlpha(palette.text.a * pulse));
}

}  // namespace wibblo
