/*
 * Gathers the state of a running game into one JSON object and writes it to a file. Phase, score
 * and circles come from the probed view the caller hands in; labels, buttons and settings are read
 * from the live world, and the camera and screen size from globals, so the world must still be
 * standing when the dump is made. Camera keys are left out when there is no main camera, while the
 * chosen language and the focus stay present as null.
 */
#include "app/StateDump.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/backends/shared/text/TextRasterizer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/files/OutputFile.h"
#include "engine/input/Screen.h"
#include "engine/math/HexColor.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "shell/TransEntry.h"

namespace wibblo {

namespace {
using json = nlohmann::json;

json Box(const engine::Rect& r) { return {{"x", r.x}, {"y", r.y}, {"w", r.width}, {"h", r.height}}; }

// Asking for the type adds a "type" key to each entry: the loose circles carry it, the chain's do
// not.
json Circles(const std::vector<CircleView>& circles, bool withType) {
    // Made an array from the start, so that no circles gives [] where a default json value would
    // give null.
    json out = json::array();
    for (const CircleView& c : circles) {
        json entry = {{"x", c.world.x}, {"y", c.world.y}, {"screen_x", c.screen.x}, {"screen_y", c.screen.y}};
        if (withType) entry["type"] = c.type;
        out.push_back(std::move(entry));
    }
    return out;
}

// The head also in the menu, where the chain is still empty; radius in pixels too.
json Head(const GameView& game) {
    json head = {{"x", game.head.x}, {"y", game.head.y}};
    if (const engine::Camera* camera = engine::Camera::main()) {
        const engine::Vector3 centre = camera->WorldToScreenPoint({game.head.x, game.head.y, 0});
        // The radius is measured by projecting a second point one radius to the right of the
        // centre: with the centre at x 200 and the rim at 215, it is 15 pixels.
        const engine::Vector3 rim = camera->WorldToScreenPoint({game.head.x + game.headRadius, game.head.y, 0});
        head["screen_x"] = centre.x;
        // Flipped against the screen's height so that y grows downwards: on a screen 800 high, a
        // projected y of 600 is written as 200.
        head["screen_y"] = static_cast<float>(engine::Screen::height()) - centre.y;
        head["screen_radius"] = rim.x - centre.x;
    }
    return head;
}

constexpr int kGlyphCheckPixels = 16;

// The text is borrowed from the world and must not outlive it; the name is a copy because it may
// gain its parent's as a prefix.
struct Label {
    const engine::Text* text;
    std::string name;
};

// Every active label by object name; labels that share a name are told apart by their parent's.
std::vector<Label> ActiveLabels(engine::World& world) {
    std::vector<Label> labels;
    // Counts each bare object name over the whole world. Renaming waits for a second pass, as the
    // first label of a name cannot yet know that another follows.
    std::map<std::string, int> uses;
    for (const auto& go : world.objects()) {
        if (!go || !go->activeInHierarchy()) continue;
        for (const engine::Text* t : go->GetComponents<engine::Text>())
            if (t->enabled()) {
                labels.push_back({t, go->name()});
                ++uses[go->name()];
            }
    }
    // Two labels "Text" under "Play" and "Quit" become "Play/Text" and "Quit/Text"; a lone "Title"
    // keeps its name, and so does a label without a parent. The counts stay keyed by the bare
    // names, so renaming one label does not change the lookup for the next.
    for (Label& l : labels)
        if (uses[l.name] > 1)
            if (const engine::Transform* parent = l.text->transform().parent())
                l.name = parent->gameObject().name() + "/" + l.name;
    return labels;
}

// The label as it was last drawn in `screen`: its lines where they were cut, its ink and its first
// baseline in screen pixels, so that a test or a bug report sees breaks and alignment.
void AddLinesAsDrawn(json& box, const engine::Text& label, const engine::Rect& screen) {
    const int pixels = label.drawnFontPixels();
    // Nothing is added for a label without a drawn size or text, nor for a box under one pixel
    // wide, whose width would round down to 0 below.
    if (pixels <= 0 || label.text().empty() || screen.width < 1) return;
    // The text is laid out again with the size, style and alignment of the last drawing, and the
    // width cut to whole pixels (120.7 becomes 120), so the breaks depend on all of these matching
    // what the drawing used.
    const engine::TextMeasure picture = engine::MeasureTextPicture(
        label.text(), pixels, label.fontStyle(), label.placedAlignment(), static_cast<int>(std::floor(screen.width)));
    // Where the picture lands inside the box. Ink and baseline are measured within the picture, so
    // both need this offset to become screen positions.
    const engine::Vector2 at =
        engine::PlaceText({screen.x, screen.y}, {screen.width, screen.height}, label.placedAlignment(), picture);
    box["lines"] = picture.texts;
    // Text that leaves no ink gets no "ink" key, though its lines and baseline are still written.
    if (picture.ink.width > 0)
        box["ink"] = Box({at.x + picture.ink.x, at.y + picture.ink.y, picture.ink.width, picture.ink.height});
    box["baseline"] = at.y + static_cast<float>(picture.baseline);
    box["pitch"] = picture.pitch;
}

// The language panel's entry that wears the chosen mark; null when none does.
json ChosenLanguage(engine::World& world) {
    // The first marked entry in object order wins. Unlike the labels, entries are not checked for
    // being active.
    for (const auto& go : world.objects())
        if (go)
            if (const auto* entry = go->GetComponent<Zelvo::Plus::TransEntry>(); entry && entry->chosen())
                return go->name();
    return nullptr;
}

json Settings(const engine::PrefsStore& prefs) {
    json out = json::object();
    // Visiting the variant keeps the stored type: the number 7 is written as 7, the text "7" with
    // its quotes.
    for (const auto& entry : prefs.values()) std::visit([&](const auto& v) { out[entry.first] = v; }, entry.second);
    return out;
}
}  // namespace

// Nothing is probed here: the view, the frame number and the tracker are written as given, so they
// should belong to the same moment as the world.
json DumpState(engine::World& world, const GameView& game, long frame, const GameTracker& games) {
    json state;
    state["frame"] = frame;
    state["game_state"] = PhaseName(game.phase);
    state["point"] = game.point;
    state["head"] = Head(game);
    state["chain"] = Circles(game.chain, false);
    state["loose"] = Circles(game.loose, true);
    state["games_finished"] = games.finished();
    state["scores"] = games.scores();
    if (const engine::Camera* camera = engine::Camera::main())
        state["background"] = engine::CssHexColor(camera->backgroundColor());

    // Both objects use the same label names as keys. A label without a RectTransform has a text
    // but no box, so a reader cannot expect each text to have one.
    json texts = json::object(), textBoxes = json::object();
    // A sum over the labels: 2 in one and 1 in another give 3.
    int missingGlyphs = 0;
    for (const Label& l : ActiveLabels(world)) {
        texts[l.name] = l.text->text();
        // Which fonts draw a character does not depend on the size or the box.
        missingGlyphs += engine::MeasureTextPicture(l.text->text(), kGlyphCheckPixels, engine::FontStyle::Normal,
                                                    engine::TextAnchor::UpperLeft, 0)
                             .missingGlyphs;
        if (const auto* rect = l.text->gameObject().GetComponent<engine::RectTransform>()) {
            const engine::Rect screen = rect->ScreenRect();
            json box = Box(screen);
            box["font"] = l.text->drawnFontPixels();
            AddLinesAsDrawn(box, *l.text, screen);
            textBoxes[l.name] = std::move(box);
        }
    }
    state["texts"] = std::move(texts);
    state["text_boxes"] = std::move(textBoxes);
    state["chosen_language"] = ChosenLanguage(world);
    state["missing_glyphs"] = missingGlyphs;

    json buttons = json::object();
    for (const auto& b : world.GetSystem<engine::UiSystem>().ListButtons()) {
        if (buttons.contains(b.name)) continue;  // the first of a name is the one a click finds
        json entry = Box(b.rect);
        entry["interactable"] = b.interactable;
        entry["reachable"] = b.reachable;
        buttons[b.name] = std::move(entry);
    }
    state["buttons"] = std::move(buttons);
    // The control the keyboard's focus ring is on; null when none.
    const std::string focus = world.GetSystem<engine::UiSystem>().focusedName();
    state["focus"] = focus.empty() ? json(nullptr) : json(focus);

    json guiBoxes = json::array();
    for (const auto& g : world.GetSystem<engine::UiSystem>().guiBoxes()) {
        json entry = Box(g.rect);
        entry["text"] = g.text;
        // Written only when true; a reader takes a missing key as false.
        if (g.tap) entry["tap"] = true;
        guiBoxes.push_back(std::move(entry));
    }
    state["gui_boxes"] = std::move(guiBoxes);
    state["screen"] = {{"w", engine::Screen::width()}, {"h", engine::Screen::height()}};
    state["pixel_ratio"] = engine::Screen::pixelsPerPoint();
    state["settings"] = Settings(world.prefs());
    return state;
}

// The error is set only on failure. Bytes that are not valid UTF-8, in a label or a stored setting
// for instance, are replaced in the output; the json library's default would throw and lose the
// whole file.
bool WriteState(const std::string& file, const json& state, std::string& error) {
    std::string why;
    if (engine::OutputFile::Write(file, state.dump(2, ' ', false, json::error_handler_t::replace) + "\n", why))
        return true;
    error = "cannot write " + file + ": " + why;
    return false;
}

}  // namespace wibblo
