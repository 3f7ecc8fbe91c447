#pragma once
// The replays kept in the data folder: the last game's, and one for each game of the score book
// (the ten best). Files are written through FileWriter; a damaged one costs only its own replay.
//
//   <data>/replays/last.wbr
//   <data>/replays/best-<score>-<YYYY-MM-DD>-<k>.wbr   k counts games of that score and day
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/Replay.h"
#include "shell/ScoreBook.h"

namespace wibblo {

class ReplayShelf {
public:
    explicit ReplayShelf(std::filesystem::path dataDir);

    // A game just ended, made on `day`, with the score book as it now stands: it becomes the last
    // game's replay, and one of the best when the book kept it. Replays of games the book no
    // longer holds are removed. False, with the reason, when a file could not be written.
    bool Keep(const Replay& replay, const std::vector<Zelvo::Plus::ScoreEntry>& book, const std::string& day,
              std::string* error = nullptr);

    DecodedReplay Last() const;
    // The replay of the book's row `row`: Damaged when it is missing or not whole.
    DecodedReplay ForRow(const std::vector<Zelvo::Plus::ScoreEntry>& book, std::size_t row) const;

    std::filesystem::path folder() const { return folder_; }

private:
    std::filesystem::path BestFile(int score, const std::string& day, std::size_t k) const;
    DecodedReplay Read(const std::filesystem::path& file) const;

    std::filesystem::path folder_;
};

}  // namespace wibblo
