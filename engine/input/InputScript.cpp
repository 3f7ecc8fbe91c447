/*
 * Turns script text into frame-stamped InputEvents, or into error messages that name the source
 * and line. Load reads a file and hands it to Parse, which cuts the text into lines and words and
 * lets a LineParser build the event from the words after the frame number. A bad line adds one
 * error and parsing goes on with the next. Words are views into the text, so it must outlive the
 * parse, while events and errors own what they hold.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
// Splits on spaces, tabs and carriage returns, so files with CRLF line ends read like the others.
// The result views `line` and copies no text; a blank line gives an empty list.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

template <class T>
bool ParseNumber(std::string_view word, T& out) {
    // from_chars stops at the first character that does not fit, so the word counts only if ptr
    // reached its end: "12x" fails. It takes no leading plus, and no minus for an unsigned T.
    const auto* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    // from_chars also accepts "inf" and "nan" for floating-point types; neither can be a position.
    if constexpr (std::is_floating_point_v<T>)
        if (ec == std::errc() && !std::isfinite(out)) return false;
    return ec == std::errc() && ptr == end;
}

// Builds the event of one line. `words` is a reference, so the list must outlive the parser;
// `error` tells why a method returned false.
struct LineParser {
    const std::vector<std::string_view>& words;
    std::string error;

    bool Count(std::size_t arguments) {
        // The frame number and event name come on top of the arguments: "10 touch-down 0 270 480"
        // is 5 words for 3 arguments. Int and Point index `words` unchecked, so Count must pass
        // first.
        if (words.size() == arguments + 2) return true;
        error = std::string(words[1]) + " takes " + std::to_string(arguments) + " argument" + (arguments == 1 ? "" : "s");
        return false;
    }
    bool Int(std::size_t i, int& out) {
        if (ParseNumber(words[i], out)) return true;
        error = "expected a whole number, got \"" + std::string(words[i]) + "\"";
        return false;
    }
    bool Point(std::size_t i, Vector2& out) {
        if (ParseNumber(words[i], out.x) && ParseNumber(words[i + 1], out.y)) return true;
        error = "expected a position x y, got \"" + std::string(words[i]) + " " + std::string(words[i + 1]) + "\"";
        return false;
    }
    bool Parse(InputEvent& e) {
        const std::string_view verb = words[1];
        int n = 0;
        Vector2 p;
        if (verb == "touch-down" || verb == "touch-move" || verb == "touch-up") {
            if (!Count(3) || !Int(2, n) || !Point(3, p)) return false;
            e = verb == "touch-down" ? InputEvent::TouchDown(n, p)
                : verb == "touch-move" ? InputEvent::TouchMove(n, p) : InputEvent::TouchUp(n, p);
            return true;
        }
        if (verb == "touch-cancel") {
            if (!Count(1) || !Int(2, n)) return false;
            e = InputEvent::TouchCancel(n);
            return true;
        }
        if (verb == "mouse-move") {
            if (!Count(2) || !Point(2, p)) return false;
            e = InputEvent::MouseMove(p);
            return true;
        }
        if (verb == "mouse-down" || verb == "mouse-up") {
            if (!Count(3) || !Int(2, n) || !Point(3, p)) return false;
            // Refused here so the script's author gets a message; InputSystem ignores such a
            // button silently.
            if (n < 0 || n > 2) {
                error = "mouse buttons are 0, 1 and 2";
                return false;
            }
            e = verb == "mouse-down" ? InputEvent::MouseDown(n, p) : InputEvent::MouseUp(n, p);
            return true;
        }
        if (verb == "key-down" || verb == "key-up") {
            if (!Count(1)) return false;
            const auto key = KeyCodeFromName(words[2]);
            // "None" is a name KeyCodeFromName knows, but no key to press, so it is refused like
            // an unknown one.
            if (!key || *key == KeyCode::None) {
                error = "unknown key \"" + std::string(words[2]) + "\"";
                return false;
            }
            e = verb == "key-down" ? InputEvent::KeyDown(*key) : InputEvent::KeyUp(*key);
            return true;
        }
        if (verb == "pause" || verb == "resume" || verb == "quit") {
            if (!Count(0)) return false;
            e = InputEvent::Of(verb == "pause" ? InputEventType::Pause
                               : verb == "resume" ? InputEventType::Resume : InputEventType::Quit);
            return true;
        }
        if (verb == "resize") {
            int w = 0, h = 0;
            if (!Count(2) || !Int(2, w) || !Int(3, h)) return false;
            if (w <= 0 || h <= 0) {
                error = "a screen size must be positive";
                return false;
            }
            e = InputEvent::Resize(w, h);
            return true;
        }
        error = "unknown event \"" + std::string(verb) + "\"";
        return false;
    }
};
}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view sourceName) {
    InputScript script;
    std::size_t lineNumber = 0, start = 0;
    // With <=, the text after the last newline counts as a line even when empty. Once end is
    // text.size(), start passes it and the loop ends.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Cut before splitting, so a comment may follow an event, and a line with only a comment
        // yields no words.
        if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const auto words = Words(line);
        if (words.empty()) continue;
        const auto fail = [&](const std::string& why) {
            script.errors.push_back(std::string(sourceName) + ":" + std::to_string(lineNumber) + ": " + why);
        };
        ScriptedInput entry;
        // entry.frame is unsigned, so a negative number already fails to parse and only 0 needs
        // its own test.
        if (!ParseNumber(words[0], entry.frame) || entry.frame == 0) {
            fail("expected a frame number from 1, got \"" + std::string(words[0]) + "\"");
            continue;
        }
        if (words.size() < 2) {
            fail("missing the event after the frame number");
            continue;
        }
        LineParser parser{words, {}};
        if (!parser.Parse(entry.event)) {
            fail(parser.error);
            continue;
        }
        script.events.push_back(entry);
    }
    return script;
}

InputScript InputScript::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        InputScript script;
        script.errors.push_back(path + ": cannot be read");
        return script;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), path);
}

}  // namespace engine
