#pragma once
// The player's own ten best scores with the day each was made, kept in the stored settings (one
// text, "score date" entries split by ";"), best first. Damaged entries are skipped.
#include <string>
#include <string_view>
#include <vector>

namespace Zelvo::Plus {

struct ScoreEntry {
    int score = 0;
    std::string date;  // YYYY-MM-DD, the player's local day

    bool operator==(const ScoreEntry&) const = default;
};

class ScoreBook {
public:
    static constexpr std::size_t kKept = 10;
    static constexpr std::string_view kKey = "BestScores";

    // The kept scores, best first (an equal score: the earlier first).
    static std::vector<ScoreEntry> Top();
    // Keeps `score` (above 0) if it is among the ten best; stored, not saved: the caller saves.
    static void Record(int score);
    static void Record(int score, const std::string& date);
    // The book of two copies of the game saving one data folder: the stored book with the games
    // this copy added since `base` (the book as it last read or wrote it), the best ten kept. An
    // equal score of the same day from each copy is two games, both kept.
    static std::string Merge(std::string_view base, std::string_view mine, std::string_view stored);
    // Today as YYYY-MM-DD, local time.
    static std::string Today();
};

}  // namespace Zelvo::Plus
