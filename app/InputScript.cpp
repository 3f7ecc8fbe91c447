/*
 * Turns the lines of an input script into ScriptEvents sorted by frame. LoadInputScript reads the
 * file and hands its text to ParseInputScript, which parses each non-blank line as JSON and lets
 * ParseLine check it and fill one event. Errors travel back as optional texts, where an empty
 * optional means success; ParseInputScript puts the line number in front and LoadInputScript the
 * file name. The first bad line ends the reading.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/Options.h"
#include "engine/data/JsonText.h"
#include "engine/files/FileReader.h"

namespace wibblo {

namespace {
using json = nlohmann::json;

// A frame beyond this is a typo, not a plan: 10^9 frames are half a year at 60 per second.
constexpr long kMaxFrame = 1'000'000'000;
// Positions are screen pixels; anything past this is not on any screen.
constexpr double kMaxCoordinate = 1e6;

// A word of the script format paired with its engine value, for Lookup to search.
template <class T>
struct Named {
    std::string_view name;
    T value;
};
constexpr Named<engine::TouchPhase> kPhases[] = {{"began", engine::TouchPhase::Began},
                                                 {"moved", engine::TouchPhase::Moved},
                                                 {"stationary", engine::TouchPhase::Stationary},
                                                 {"ended", engine::TouchPhase::Ended},
                                                 {"canceled", engine::TouchPhase::Canceled}};
// Scripts must write these exactly, in lower case. The help text of --input in the option table
// lists the same words by hand, so a new key belongs there too.
constexpr Named<engine::KeyCode> kKeys[] = {
    {"escape", engine::KeyCode::Escape}, {"left", engine::KeyCode::LeftArrow}, {"right", engine::KeyCode::RightArrow},
    {"up", engine::KeyCode::UpArrow},    {"down", engine::KeyCode::DownArrow}, {"tab", engine::KeyCode::Tab},
    {"return", engine::KeyCode::Return}, {"space", engine::KeyCode::Space}};

// The value `name` stands for, or an error listing the names: "<what> must be a, b or c".
template <class T, std::size_t N>
std::optional<std::string> Lookup(const Named<T> (&names)[N], std::string_view name, const char* what, T& out) {
    for (const auto& n : names)
        if (n.name == name) {
            out = n.value;
            return std::nullopt;
        }
    // With the five phases this gives "touch phase must be began, moved, stationary, ended or
    // canceled".
    std::string error = std::string(what) + " must be ";
    for (std::size_t i = 0; i < N; ++i) error.append(i == 0 ? "" : i + 1 == N ? " or " : ", ").append(names[i].name);
    return error;
}

// The text field `key` (absent: ""), or an error when it has another type.
std::optional<std::string> TextField(const json& j, const char* key, std::string& out) {
    const auto it = j.find(key);
    // An absent field leaves `out` as it was, so callers pass an empty string and decide
    // themselves whether empty is acceptable.
    if (it == j.end()) return std::nullopt;
    if (!it->is_string()) return '"' + std::string(key) + "\" must be a text";
    out = it->get<std::string>();
    return std::nullopt;
}

// Fills `e` according to its "type"; fields that the type does not use keep their defaults, and
// unknown keys are ignored. After an error `e` may be half filled, so the caller must drop it.
std::optional<std::string> ParseLine(const json& j, ScriptEvent& e) {
    if (!j.is_object()) return "expected an object";
    const auto frame = j.find("frame");
    // A signed value is checked for being negative first, because the upper limit is compared as
    // unsigned. 12.0 is refused too, since a number with a decimal point is not stored as an
    // integer.
    if (frame == j.end() || !frame->is_number_integer() ||
        (!frame->is_number_unsigned() && frame->get<long long>() < 0) ||
        frame->get<unsigned long long>() > static_cast<unsigned long long>(kMaxFrame))
        return "\"frame\" must be a whole number from 0 to " + std::to_string(kMaxFrame);
    e.frame = static_cast<long>(frame->get<long long>());
    std::string type;
    if (auto error = TextField(j, "type", type)) return error;
    // Reads x and y for mouse and touch events. `type` is already filled when this runs, so the
    // error can name the event.
    auto position = [&]() -> std::optional<std::string> {
        const auto x = j.find("x"), y = j.find("y");
        if (x == j.end() || y == j.end() || !x->is_number() || !y->is_number() ||
            std::fabs(x->get<double>()) > kMaxCoordinate || std::fabs(y->get<double>()) > kMaxCoordinate)
            return "\"" + type + "\" needs numbers x and y within a million pixels";
        e.x = x->get<float>();
        e.y = y->get<float>();
        return std::nullopt;
    };
    if (type == "mouse" || type == "mouse_down" || type == "mouse_up") {
        e.type = type == "mouse"        ? ScriptEvent::Type::Mouse
                 : type == "mouse_down" ? ScriptEvent::Type::MouseDown
                                        : ScriptEvent::Type::MouseUp;
        return position();
    }
    if (type == "touch") {
        e.type = ScriptEvent::Type::Touch;
        if (const auto id = j.find("id"); id != j.end()) {
            if (!id->is_number_integer() || id->get<long long>() < 0 || id->get<unsigned long long>() > 1000)
                return "touch \"id\" must be a whole number from 0 to 1000";
            e.id = id->get<int>();
        }
        std::string phase;
        if (auto error = TextField(j, "phase", phase)) return error;
        if (auto error = Lookup(kPhases, phase, "touch phase", e.phase)) return error;
        return position();
    }
    if (type == "click") {
        e.type = ScriptEvent::Type::Click;
        if (auto error = TextField(j, "target", e.target)) return error;
        if (e.target.empty()) return "click needs a \"target\" object name";
        return std::nullopt;
    }
    if (type == "key") {
        e.type = ScriptEvent::Type::Key;
        std::string key;
        if (auto error = TextField(j, "key", key)) return error;
        return Lookup(kKeys, key, "key", e.key);
    }
    if (type == "pause") {
        e.type = ScriptEvent::Type::Pause;
        if (!j.contains("paused") || !j["paused"].is_boolean()) return "pause needs \"paused\": true or false";
        e.paused = j["paused"].get<bool>();
        return std::nullopt;
    }
    if (type == "resize") {
        e.type = ScriptEvent::Type::Resize;
        // Writes the side only when it is in range, and checks the range before narrowing to int.
        const auto side = [&](const char* name, int& out) {
            if (!j.contains(name) || !j[name].is_number_integer()) return false;
            const long v = j[name].get<long>();
            if (v < kMinScreenSide || v > kMaxScreenSide) return false;
            out = static_cast<int>(v);
            return true;
        };
        if (!side("width", e.width) || !side("height", e.height))
            return "resize needs whole numbers width and height, each " + std::to_string(kMinScreenSide) + " to " +
                   std::to_string(kMaxScreenSide);
        return std::nullopt;
    }
    // A missing "type" ends up here as well, with nothing between the quotes.
    return "unknown event type \"" + type + "\"";
}
}  // namespace

// After an error `out` already holds the events of the lines before the bad one, not yet sorted.
std::optional<std::string> ParseInputScript(const std::string& text, std::vector<ScriptEvent>& out) {
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Blank lines are skipped but still counted, so reported numbers match the file. The
        // carriage return covers files with Windows line ends.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        json j;
        ScriptEvent e;
        if (auto error = engine::ParseJson(line, j))
            return "line " + std::to_string(number) + ": not valid JSON (" + error->substr(error->find(", ") + 2) + ")";
        if (auto error = ParseLine(j, e)) return "line " + std::to_string(number) + ": " + *error;
        out.push_back(std::move(e));
    }
    // Stable, so events of one frame keep the order of their lines: a mouse_down and a mouse_up
    // both on frame 12 stay a press followed by a release. All of `out` is sorted, including
    // anything it held before the call.
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return std::nullopt;
}

std::optional<std::string> LoadInputScript(const std::string& file, std::vector<ScriptEvent>& out) {
    const engine::FileText read = engine::FileReader::Read(file);
    if (!read.ok()) return "cannot read " + file + " (" + read.error + ")";
    if (auto error = ParseInputScript(read.text, out)) return file + ": " + *error;
    return std::nullopt;
}

}  // namespace wibblo
