/*
 * The whole book is one settings string, parsed afresh on each use and written back as a whole.
 * Parse and Text are the two directions of that format, and Record and Merge both work on the
 * parsed list between them. Sorting and cutting to kKept happen on reading as well, so a
 * hand-edited or overlong text still yields a valid book.
 */
#include "shell/ScoreBook.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include "engine/prefs/PlayerPrefs.h"

namespace Zelvo::Plus {

namespace {

// Checks the shape only, so 2024-99-99 passes. The length test comes first and keeps the indexing
// in range.
bool IsDate(std::string_view d) {
    if (d.size() != 10 || d[4] != '-' || d[7] != '-') return false;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (d[i] < '0' || d[i] > '9') return false;
    return true;
}

std::vector<ScoreEntry> Parse(std::string_view text) {
    std::vector<ScoreEntry> out;
    while (!text.empty()) {
        const std::string_view item = text.substr(0, text.find(';'));
        // Drops the item and its semicolon. The last item has no semicolon: with 13 characters
        // left, min gives 13 instead of 14, which would run past the end.
        text.remove_prefix(std::min(text.size(), item.size() + 1));
        const auto space = item.find(' ');
        if (space == std::string_view::npos) continue;
        int score = 0;
        const char* end = item.data() + space;
        const auto [ptr, ec] = std::from_chars(item.data(), end, score);
        const std::string_view date = item.substr(space + 1);
        // A number must fill everything before the space: "12x" stops early and is skipped, and a
        // value too large for int sets ec.
        if (ec != std::errc() || ptr != end || score <= 0 || !IsDate(date)) continue;
        out.push_back({score, std::string(date)});
    }
    // Stable, so equal scores keep their stored order.
    std::stable_sort(out.begin(), out.end(),
                     [](const ScoreEntry& a, const ScoreEntry& b) { return a.score > b.score; });
    if (out.size() > ScoreBook::kKept) out.resize(ScoreBook::kKept);
    return out;
}

std::string Text(const std::vector<ScoreEntry>& top) {
    std::string text;
    for (const ScoreEntry& e : top) {
        if (!text.empty()) text += ';';
        text += std::to_string(e.score) + ' ' + e.date;
    }
    return text;
}

}  // namespace

std::vector<ScoreEntry> ScoreBook::Top() { return Parse(engine::PlayerPrefs::GetString(kKey)); }

void ScoreBook::Record(int score) { Record(score, Today()); }

void ScoreBook::Record(int score, const std::string& date) {
    // The same conditions as in Parse, so nothing is stored that the next read would skip.
    if (score <= 0 || !IsDate(date)) return;
    std::vector<ScoreEntry> top = Top();
    // After the equal scores already kept: the earlier day stays ahead.
    const auto at =
        std::upper_bound(top.begin(), top.end(), score, [](int s, const ScoreEntry& e) { return s > e.score; });
    // With 90, 70, 70, 50 kept, a new 70 goes to index 3. In a full book whose scores are all at
    // least as high, the position is 10 and nothing is written.
    if (static_cast<std::size_t>(at - top.begin()) >= kKept) return;
    top.insert(at, {score, date});
    if (top.size() > kKept) top.resize(kKept);
    engine::PlayerPrefs::SetString(kKey, Text(top));
}

std::string ScoreBook::Merge(std::string_view base, std::string_view mine, std::string_view stored) {
    std::vector<ScoreEntry> before = Parse(base);
    std::vector<ScoreEntry> book = Parse(stored);
    // With 50 in the base, 50 and 70 here, and 50 and 60 stored, the 50 is matched and only 70 is
    // added, giving 70, 60, 50. Erasing one match at a time keeps a repeated entry counted as
    // often as it occurs.
    for (const ScoreEntry& e : Parse(mine)) {
        // Each entry of the base matches one entry of this copy's book: what is left was added here.
        if (const auto same = std::find(before.begin(), before.end(), e); same != before.end()) before.erase(same);
        else book.push_back(e);
    }
    std::stable_sort(book.begin(), book.end(),
                     [](const ScoreEntry& a, const ScoreEntry& b) { return a.score > b.score; });
    if (book.size() > kKept) book.resize(kKept);
    return Text(book);
}

std::string ScoreBook::Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The fallback has the form IsDate wants, so the score is still recorded.
    if (!localtime_r(&now, &local)) return "1970-01-01";
    char buffer[16];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d", &local);
    return buffer;
}

}  // namespace Zelvo::Plus
