#include "app/InputScript.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/Options.h"

namespace wibblo {

namespace {
using json = nlohmann::json;

std::optional<std::string> ParseLine(const json& j, ScriptEvent& e) {
    if (!j.is_object()) return "expected an object";
    if (!j.contains("frame") || !j["frame"].is_number_integer() || j["frame"].get<long>() < 0)
        return "\"frame\" must be a whole number of 0 or more";
    e.frame = j["frame"].get<long>();
    const std::string type = j.value("type", "");
    auto position = [&]() -> std::optional<std::string> {
        if (!j.contains("x") || !j.contains("y") || !j["x"].is_number() || !j["y"].is_number())
            return "\"" + type + "\" needs numbers x and y";
        e.x = j["x"].get<float>();
        e.y = j["y"].get<float>();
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
        e.id = j.value("id", 0);
        e.phase = j.value("phase", "");
        static const char* phases[] = {"began", "moved", "stationary", "ended", "canceled"};
        if (std::none_of(std::begin(phases), std::end(phases), [&](const char* p) { return e.phase == p; }))
            return "touch phase must be began, moved, stationary, ended or canceled";
        return position();
    }
    if (type == "click") {
        e.type = ScriptEvent::Type::Click;
        e.target = j.value("target", "");
        if (e.target.empty()) return "click needs a \"target\" object name";
        return std::nullopt;
    }
    if (type == "key") {
        e.type = ScriptEvent::Type::Key;
        e.key = j.value("key", "");
        static const char* keys[] = {"escape", "left", "right", "up", "down"};
        if (std::none_of(std::begin(keys), std::end(keys), [&](const char* k) { return e.key == k; }))
            return "key must be escape, left, right, up or down";
        return std::nullopt;
    }
    if (type == "pause") {
        e.type = ScriptEvent::Type::Pause;
        if (!j.contains("paused") || !j["paused"].is_boolean()) return "pause needs \"paused\": true or false";
        e.paused = j["paused"].get<bool>();
        return std::nullopt;
    }
    if (type == "resize") {
        e.type = ScriptEvent::Type::Resize;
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
    return "unknown event type \"" + type + "\"";
}
}  // namespace

std::optional<std::string> ParseInputScript(const std::string& text, std::vector<ScriptEvent>& out) {
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        const json j = json::parse(line, nullptr, false);
        ScriptEvent e;
        if (j.is_discarded()) return "line " + std::to_string(number) + ": not valid JSON";
        if (auto error = ParseLine(j, e)) return "line " + std::to_string(number) + ": " + *error;
        out.push_back(std::move(e));
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return std::nullopt;
}

std::optional<std::string> LoadInputScript(const std::string& file, std::vector<ScriptEvent>& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot read " + file;
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (auto error = ParseInputScript(buffer.str(), out)) return file + ": " + *error;
    return std::nullopt;
}

}  // namespace wibblo
