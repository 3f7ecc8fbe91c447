/*
 * Turns the app list's text into AppInfo records: the text is cut into lines, each line after the
 * header into tab-separated fields, and lines that cannot be used are dropped without stopping the
 * rest. The pieces are views into the asset's text until ParseContent copies them into strings.
 */
#include "shell/AppParseManager.h"

#include "engine/core/Debug.h"

namespace Zelvo::Plus {

namespace {
constexpr std::size_t kFieldCount = 5;

struct Line {
    // A view, valid while the text asset's string lives unchanged.
    std::string_view text;
    std::size_t fileLine;  // 1-based line of the file, for messages (CR LF counts once)
};

// Cuts at every CR and every LF on its own, so a CR LF pair leaves an empty line between them.
std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t start = 0, fileLine = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        lines.push_back({text.substr(start, i - start), fileLine});
        if (!(c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) ++fileLine;
        start = i + 1;
    }
    lines.push_back({text.substr(start), fileLine});
    return lines;
}

std::vector<std::string_view> SplitTabs(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\t') continue;
        fields.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    // The rest after the last tab is a field even when empty, so n tabs give n + 1 fields and a
    // trailing tab still counts.
    fields.push_back(text.substr(start));
    return fields;
}
}  // namespace

AppParseManager::AppParseManager(const engine::TextAsset* textAsset) { init(textAsset); }

void AppParseManager::init(const engine::TextAsset* ta) {
    appList.clear();
    if (!ta) return;
    const std::vector<Line> lines = SplitLines(ta->text);
    engine::Debug::Log("App list: " + std::to_string(lines.size()) + " lines");
    // Line 0 is the header.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::optional<AppInfo> app = ParseContent(lines[i].text, lines[i].fileLine);
        if (app && app->IsValid()) appList.push_back(std::move(*app));
    }
}

std::optional<AppInfo> AppParseManager::ParseContent(std::string_view content, std::size_t lineNumber) const {
    // Blank lines, and the empty pieces that CR LF pairs leave, pass without a warning.
    if (content.empty()) return std::nullopt;
    const std::vector<std::string_view> fields = SplitTabs(content);
    // Fields beyond the fifth are ignored.
    if (fields.size() < kFieldCount) {
        engine::Debug::LogWarning("App list line " + std::to_string(lineNumber) + ": " + std::to_string(fields.size()) +
                                  " fields, needs " + std::to_string(kFieldCount) +
                                  "; skipped: " + std::string(content));
        return std::nullopt;
    }
    AppInfo app;
    app.id = fields[0];
    app.name = fields[1];
    app.icon = fields[2];
    // In the file the Android address comes before the iOS one.
    app.aaddres = std::string(fields[3]) + std::string(kCampaignSuffix);
    app.iaddres = fields[4];
    return app;
}

}  // namespace Zelvo::Plus
