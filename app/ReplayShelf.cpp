/*
 * Stores encoded replays as files and finds them again from the score book. The file name is the
 * only index: score, day and a counter k that tells equal games apart. Keep writes the last game,
 * fills a free k if the book has a row for the game, then removes files the book no longer
 * accounts for; ForRow works out the same k from a row's position.
 */
#include "app/ReplayShelf.h"

#include <algorithm>
#include <charconv>

#include "engine/files/FileReader.h"
#include "engine/files/FileWriter.h"

namespace wibblo {

namespace {
using Zelvo::Plus::ScoreEntry;
constexpr std::string_view kBestPrefix = "best-", kSuffix = ".wbr";

std::size_t CountOf(const std::vector<ScoreEntry>& book, int score, const std::string& day) {
    return static_cast<std::size_t>(std::count_if(
        book.begin(), book.end(), [&](const ScoreEntry& e) { return e.score == score && e.date == day; }));
}

// "best-<score>-<day>-<k>.wbr" back into its parts; false for any other name.
bool ParseBest(const std::string& name, int& score, std::string& day, std::size_t& k) {
    // The prefix and suffix share no characters, so they cannot overlap and the length below
    // cannot go under zero.
    if (!name.starts_with(kBestPrefix) || !name.ends_with(kSuffix)) return false;
    const std::string_view s =
        std::string_view(name).substr(kBestPrefix.size(), name.size() - kBestPrefix.size() - kSuffix.size());
    const auto dash = s.find('-');
    // After the dash come ten characters of day, another dash and at least one digit; this check
    // keeps the fixed offsets below within the text.
    if (dash == std::string_view::npos || s.size() < dash + 1 + 10 + 2) return false;
    day = std::string(s.substr(dash + 1, 10));
    const std::string_view kText = s.substr(dash + 1 + 10 + 1);
    auto [p1, e1] = std::from_chars(s.data(), s.data() + dash, score);
    auto [p2, e2] = std::from_chars(kText.data(), kText.data() + kText.size(), k);
    // Both numbers must use up their whole text, so a k of "1x" is refused. The outputs may be
    // written even when the answer is false.
    return e1 == std::errc() && p1 == s.data() + dash && e2 == std::errc() && p2 == kText.data() + kText.size() &&
           s[dash + 1 + 10] == '-';
}
}  // namespace

ReplayShelf::ReplayShelf(std::filesystem::path dataDir) : folder_(std::move(dataDir) / "replays") {}

std::filesystem::path ReplayShelf::BestFile(int score, const std::string& day, std::size_t k) const {
    return folder_ / (std::string(kBestPrefix) + std::to_string(score) + "-" + day + "-" + std::to_string(k) +
                      std::string(kSuffix));
}

bool ReplayShelf::Keep(const Replay& replay, const std::vector<ScoreEntry>& book, const std::string& day,
                       std::string* error) {
    const std::string bytes = EncodeReplay(replay);
    if (!engine::FileWriter::MakePrivateFolder(folder_, error)) return false;
    bool ok = engine::FileWriter::Replace(folder_ / "last.wbr", bytes, error);
    // The book's rows of this score and day: the new game is the one without a replay yet.
    const std::size_t kept = CountOf(book, replay.score, day);
    std::error_code ec;
    // With two rows of 120 on this day and k 0 on disk, the game goes to k 1. If the book has no
    // such row, the loop does not run and only last.wbr is written.
    for (std::size_t k = 0; k < kept; ++k)
        if (!std::filesystem::exists(BestFile(replay.score, day, k), ec)) {
            // The write stands left of the && so that it is tried even when last.wbr failed.
            ok = engine::FileWriter::Replace(BestFile(replay.score, day, k), bytes, error) && ok;
            break;
        }
    // Games that left the book leave the shelf.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        int score = 0;
        std::string fileDay;
        std::size_t k = 0;
        // When two equal rows become one, the file with k 1 goes and k 0 stays. ParseBest refuses
        // last.wbr, so it is never removed here.
        if (ParseBest(entry.path().filename().string(), score, fileDay, k) && k >= CountOf(book, score, fileDay))
            engine::FileWriter::Remove(entry.path());
    }
    return ok;
}

DecodedReplay ReplayShelf::Read(const std::filesystem::path& file) const {
    const engine::FileText text = engine::FileReader::Read(file, kMaxReplayBytes);
    if (!text.ok()) {
        DecodedReplay d;
        // Every failure but size counts as Damaged, a missing file too; only the detail tells them
        // apart.
        d.fault = text.status == engine::ReadStatus::TooLarge ? ReplayFault::TooLong : ReplayFault::Damaged;
        d.detail = file.string() + ": " + (text.status == engine::ReadStatus::Missing ? "not kept" : text.error);
        return d;
    }
    DecodedReplay d = DecodeReplay(text.text);
    if (!d.replay) d.detail = file.string() + ": " + d.detail;
    return d;
}

DecodedReplay ReplayShelf::Last() const { return Read(folder_ / "last.wbr"); }

DecodedReplay ReplayShelf::ForRow(const std::vector<ScoreEntry>& book, std::size_t row) const {
    // Keep writes no file of this name, so a row past the end is answered like a replay that was
    // not kept.
    if (row >= book.size()) return Read(folder_ / "none");
    const ScoreEntry& e = book[row];
    // Equal rows (a score twice on one day) take their files in order.
    std::size_t k = 0;
    // If rows 2 and 5 are equal and no others are, row 2 gets k 0 and row 5 gets k 1.
    for (std::size_t i = 0; i < row; ++i) k += book[i] == e ? 1 : 0;
    return Read(BestFile(e.score, e.date, k));
}

}  // namespace wibblo
