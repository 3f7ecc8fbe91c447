// The kept replays: the last game's and one per game of the score book, each in its own file, so
// that a damaged one costs only itself.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "app/ReplayShelf.h"

namespace {

using wibblo::Replay;
using wibblo::ReplayShelf;
using Zelvo::Plus::ScoreEntry;

Replay GameOf(int score) {
    Replay r;
    r.width = 540;
    r.height = 960;
    r.score = score;
    r.chain = 1 + score / 2;
    r.frames.assign(30 + score, wibblo::ReplayFrame{20, wibblo::kButtonHeld, 100, static_cast<std::int16_t>(score)});
    return r;
}

class ReplayShelfTest : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("wibblo_shelf_" + std::to_string(getpid()));
    void SetUp() override { std::filesystem::remove_all(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    int ScoreOfRow(const ReplayShelf& shelf, const std::vector<ScoreEntry>& book, std::size_t row) {
        const auto d = shelf.ForRow(book, row);
        return d.replay ? d.replay->score : -1;
    }
};

TEST_F(ReplayShelfTest, EachRowOfTheBookPlaysItsOwnGameAndTheLastIsKept) {
    ReplayShelf shelf(dir);
    const std::string day = "2027-01-03";
    std::vector<ScoreEntry> book;
    // Games of 5, 9, 5 and 2 in that order; the book keeps them best first, equal scores in order.
    for (int score : {5, 9, 5, 2}) {
        book.push_back({score, day});
        std::stable_sort(book.begin(), book.end(),
                         [](const ScoreEntry& a, const ScoreEntry& b) { return a.score > b.score; });
        Replay game = GameOf(score);
        game.frames.back().x = static_cast<std::int16_t>(book.size());  // which game of a score it was
        ASSERT_TRUE(shelf.Keep(game, book, day));
    }
    EXPECT_EQ(shelf.Last().replay->score, 2);
    ASSERT_EQ(book.size(), 4u);
    EXPECT_EQ(ScoreOfRow(shelf, book, 0), 9);
    EXPECT_EQ(ScoreOfRow(shelf, book, 1), 5);
    EXPECT_EQ(ScoreOfRow(shelf, book, 2), 5);
    EXPECT_EQ(ScoreOfRow(shelf, book, 3), 2);
    // The two games of 5 are the first and the third played, in that order.
    EXPECT_EQ(shelf.ForRow(book, 1).replay->frames.back().x, 1);
    EXPECT_EQ(shelf.ForRow(book, 2).replay->frames.back().x, 3);
    EXPECT_FALSE(shelf.ForRow(book, 4).replay);

    // A game that leaves the book leaves the shelf; one the book never took is only the last.
    book.erase(book.begin() + 3);
    ASSERT_TRUE(shelf.Keep(GameOf(1), book, day));
    EXPECT_FALSE(std::filesystem::exists(dir / "replays" / "best-2-2027-01-03-0.wbr"));
    EXPECT_FALSE(std::filesystem::exists(dir / "replays" / "best-1-2027-01-03-0.wbr"));
    EXPECT_EQ(shelf.Last().replay->score, 1);
}

TEST_F(ReplayShelfTest, ADamagedFileCostsOnlyItsReplay) {
    ReplayShelf shelf(dir);
    const std::vector<ScoreEntry> book = {{9, "2027-01-02"}, {4, "2027-01-03"}};
    ASSERT_TRUE(shelf.Keep(GameOf(9), {book[0]}, "2027-01-02"));
    ASSERT_TRUE(shelf.Keep(GameOf(4), book, "2027-01-03"));
    std::ofstream(dir / "replays" / "best-9-2027-01-02-0.wbr", std::ios::trunc) << "WBR\x01\x01garbage";
    const auto damaged = shelf.ForRow(book, 0);
    EXPECT_FALSE(damaged.replay);
    EXPECT_EQ(damaged.fault, wibblo::ReplayFault::Damaged);
    EXPECT_EQ(ScoreOfRow(shelf, book, 1), 4);
    EXPECT_EQ(shelf.Last().replay->score, 4);
    // A stray file in the folder is left alone and breaks nothing.
    std::ofstream(dir / "replays" / "best-x.wbr") << "?";
    EXPECT_TRUE(shelf.Keep(GameOf(4), book, "2027-01-03"));
    EXPECT_TRUE(std::filesystem::exists(dir / "replays" / "best-x.wbr"));
}

}  // namespace
