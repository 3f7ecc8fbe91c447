// Stored settings: types and ranges, the settings file's damage, unreadable files and crashes mid-save.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cfloat>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <thread>

#include "engine/core/MonoBehaviour.h"
#include "engine/files/FileWriter.h"
#include "engine/files/FolderLock.h"
#include "engine/prefs/FilePrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SettingsFile.h"
#include "support/ChildProcess.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;

namespace {

// Checks that typed settings survive being saved and loaded, and that damage, unreadable files and
// interrupted saves cost as little as possible. Most tests work in a temporary folder of their
// own: they write a raw file or save through a store, then open a new store, or read the raw text,
// to see what is really on disk. Messages are checked through a log capture that lasts as long as
// the test. Permission and kill tests use child processes, and the last ones go through
// `PlayerPrefs` in a running world, where saves asked for during a frame are gathered into one
// write.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class PrefsFileTest : public ::testing::Test {
protected:
    // The folder is made here because several tests put a raw file in it before a store exists.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("wibblo-prefs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = (dir / "settings.json").string();
    }
    void TearDown() override {
        // The hook is global to the process and would otherwise reach later tests if a failed
        // assertion ended the test early.
        engine::FileWriter::SetBeforeRenameHookForTests(nullptr);
        // A test takes the write permission from the folder; without giving it back, the files
        // inside could not be removed.
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }
    void Write(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }
    // Names only, without the lock file, and sorted because a directory iterator gives no fixed
    // order.
    std::vector<fs::path> Files() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename() != engine::FolderLock::kFileName) out.push_back(e.path().filename());
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path dir;
    std::string file;
    engine::LogCapture log;
};

TEST_F(PrefsFileTest, RoundTripOfEveryTypeAtTheEdgesOfTheirRanges) {
    {
        engine::FilePrefsStore store(file);
        store.Set("_BESTSCORE", std::numeric_limits<int>::max());
        store.Set("low", std::numeric_limits<int>::min());
        store.Set("___MUSIC_VOLUME___", 0.1f);
        store.Set("huge", FLT_MAX);
        store.Set("tiny", -FLT_MIN);
        // The literal is split because a hex escape takes every hex digit that follows: the a of
        // "ais" would be read as part of the escape.
        store.Set("userlanguage", std::string("Fran\xc3\xa7"
                                              "ais \"quoted\""));
        ASSERT_TRUE(store.Save());
    }
    engine::FilePrefsStore again(file);
    EXPECT_EQ(std::get<int>(*again.Get("_BESTSCORE")), std::numeric_limits<int>::max());
    EXPECT_EQ(std::get<int>(*again.Get("low")), std::numeric_limits<int>::min());
    EXPECT_EQ(std::get<float>(*again.Get("___MUSIC_VOLUME___")), 0.1f);
    EXPECT_EQ(std::get<float>(*again.Get("huge")), FLT_MAX) << "a float at the top of the range is not written as null";
    EXPECT_EQ(std::get<float>(*again.Get("tiny")), -FLT_MIN);
    EXPECT_EQ(std::get<std::string>(*again.Get("userlanguage")),
              "Fran\xc3\xa7"
              "ais \"quoted\"");
    EXPECT_TRUE(log.entries().empty());
}

TEST(PrefsStore, AValueOfAnotherTypeIsReadWhenItFitsWithoutLoss) {
    engine::MemoryPrefsStore store;
    store.Set("whole", 12.0f);
    store.Set("half", 12.5f);
    store.Set("bigfloat", 3e9f);
    store.Set("small", 5);
    store.Set("inexact", 16777217);  // 2^24 + 1: no float holds it
    // A text is not parsed, even when it spells a number, and a number is not turned into text.
    store.Set("text", std::string("7"));
    EXPECT_EQ(store.GetInt("whole"), 12);
    EXPECT_EQ(store.GetInt("half"), std::nullopt);
    EXPECT_EQ(store.GetInt("bigfloat"), std::nullopt) << "beyond int's range";
    EXPECT_EQ(store.GetFloat("small"), 5.0f);
    EXPECT_EQ(store.GetFloat("inexact"), std::nullopt);
    EXPECT_EQ(store.GetInt("text"), std::nullopt);
    EXPECT_EQ(store.GetString("small"), std::nullopt);
    EXPECT_EQ(store.GetInt("missing"), std::nullopt);
}

TEST(PrefsStore, NonFiniteFloatsAreRefusedAndTheOldValueKept) {
    engine::LogCapture log;
    engine::MemoryPrefsStore store;
    store.Set("v", 0.5f);
    store.Set("v", std::numeric_limits<float>::infinity());
    store.Set("v", std::nanf(""));
    EXPECT_EQ(std::get<float>(*store.Get("v")), 0.5f);
    EXPECT_TRUE(log.Contains("\"v\": inf is not stored", engine::LogLevel::Error));
}

// Each bad entry costs that entry only; the file as it was is moved aside.
TEST_F(PrefsFileTest, ADamagedFileKeepsItsGoodEntries) {
    // Twelve entries, four of them good. 7.0 is accepted as an int because it is whole. 5000000000
    // and -2147483649 are outside int's range, and 1e39 is beyond the largest float, about 3.4e38,
    // although it parses as a double.
    const std::string original = R"({
      "_BESTSCORE": {"type": "int", "value": 41},
      "whole": {"type": "int", "value": 7.0},
      "tooBig": {"type": "int", "value": 5000000000},
      "tooSmall": {"type": "int", "value": -2147483649},
      "fraction": {"type": "int", "value": 2.5},
      "farFloat": {"type": "float", "value": 1e39},
      "volume": {"type": "float", "value": 0.25},
      "noValue": {"type": "int"},
      "wrongKind": {"type": "string", "value": 3},
      "oddType": {"type": "bool", "value": true},
      "notAnEntry": 12,
      "userlanguage": {"type": "string", "value": "German"}
    })";
    Write(original);
    {
        engine::FilePrefsStore store(file);
        EXPECT_EQ(store.values().size(), 4u);
        EXPECT_EQ(std::get<int>(*store.Get("_BESTSCORE")), 41);
        EXPECT_EQ(std::get<int>(*store.Get("whole")), 7);
        EXPECT_EQ(std::get<float>(*store.Get("volume")), 0.25f);
        EXPECT_EQ(std::get<std::string>(*store.Get("userlanguage")), "German");
        for (const char* key :
             {"tooBig", "tooSmall", "fraction", "farFloat", "noValue", "wrongKind", "oddType", "notAnEntry"})
            EXPECT_TRUE(log.Contains(std::string("\"") + key + "\":", engine::LogLevel::Error)) << key;
        EXPECT_TRUE(log.Contains("8 damaged entries skipped, 4 kept; the file was moved to " + file + ".corrupt"));
        EXPECT_EQ(Read(file + ".corrupt"), original);
        // The constructor has already written a new file holding the four good entries; no `Save`
        // has been called yet at this point.
        EXPECT_EQ(engine::ReadSettingsText(Read(file)).values, store.values())
            << "the good entries are on disk at once, for another copy starting now";
        ASSERT_TRUE(store.Save());
    }
    engine::FilePrefsStore again(file);
    EXPECT_EQ(again.values().size(), 4u);
    EXPECT_FALSE(fs::exists(file + ".corrupt1")) << "the saved file is whole";
}

TEST_F(PrefsFileTest, TextThatIsNoSettingsFileIsMovedAsideWithThePlace) {
    // These fail as a whole, with no entry kept. 1e999 does not fit a double, so the parser gives
    // up on the text, while 1e39 in the test above parses and costs one entry. In the last case
    // the stray x after the object is what makes it a syntax error; a bad byte alone is handled
    // per entry.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{\"_BESTSCORE\": {\"type\": \"int\", \"val", "line 1, column"},
        {"{\"a\": {\"type\": \"float\", \"value\": 1e999}}", "line 1, column 34: number overflow"},
        {"[1, 2]", "not an object of entries"},
        {std::string(300, '['), "nested deeper than"},
        {std::string("{\"a\": \"\xff\"} x"), "syntax error"}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Write(cases[i].first);
        log.Clear();
        engine::FilePrefsStore store(file);
        EXPECT_TRUE(store.values().empty());
        EXPECT_TRUE(log.Contains(cases[i].second, engine::LogLevel::Error)) << cases[i].first;
        // Each case adds one more file: `.corrupt`, then `.corrupt1`, up to `.corrupt4`. An
        // earlier one is kept rather than replaced.
        const std::string aside = file + ".corrupt" + (i == 0 ? "" : std::to_string(i));
        EXPECT_EQ(Read(aside), cases[i].first);
        // No entry could be kept from the text, so unlike after partial damage no new file is
        // written.
        EXPECT_FALSE(fs::exists(file));
    }
}

// A bad byte or a second entry for a key costs that entry only; the file as it was is kept once.
TEST_F(PrefsFileTest, BadUtf8AndDuplicateKeysCostOnlyTheirEntry) {
    // The 0xFF in one key and the lone 0xE7 in a value are not valid UTF-8, and `_BESTSCORE` comes
    // twice. That makes three bad entries and three kept. The bytes EF B7 90 are U+FDD0, a
    // noncharacter whose encoding is valid.
    const std::string original =
        "{\"_BESTSCORE\": {\"type\": \"int\", \"value\": 41},\n"
        "\"bad\\u00e9\xff\": {\"type\": \"int\", \"value\": 1},\n"
        "\"userlanguage\": {\"type\": \"string\", \"value\": \"Fran\xe7"
        "ais\"},\n"
        "\"name\": {\"type\": \"string\", \"value\": \"\xc3\xa9t\xc3\xa9 \xef\xb7\x90\"},\n"
        "\"_BESTSCORE\": {\"type\": \"int\", \"value\": 3},\n"
        "\"Sound\": {\"type\": \"int\", \"value\": 0}}";
    Write(original);
    {
        engine::FilePrefsStore store(file);
        EXPECT_EQ(store.GetInt("_BESTSCORE"), 41) << "the first entry is kept";
        EXPECT_EQ(store.GetInt("Sound"), 0);
        EXPECT_EQ(store.GetString("name"), "\xc3\xa9t\xc3\xa9 \xef\xb7\x90") << "a noncharacter is text like any";
        EXPECT_FALSE(store.Has("userlanguage"));
        EXPECT_EQ(store.values().size(), 3u);
        // The escape for the accented e is decoded to its two UTF-8 bytes in the message, and the
        // invalid byte is shown as a question mark.
        EXPECT_TRUE(log.Contains("\"bad\xc3\xa9?\": a text that is not UTF-8", engine::LogLevel::Error));
        EXPECT_TRUE(log.Contains("\"userlanguage\": a text that is not UTF-8", engine::LogLevel::Error));
        EXPECT_TRUE(log.Contains("\"_BESTSCORE\": a second entry for the key", engine::LogLevel::Error));
        EXPECT_TRUE(log.Contains("3 damaged entries skipped, 3 kept; the file was moved to " + file + ".corrupt"));
        EXPECT_EQ(Read(file + ".corrupt"), original);
        ASSERT_TRUE(store.Save());
    }
    log.Clear();
    EXPECT_EQ(engine::FilePrefsStore(file).values().size(), 3u);
    EXPECT_FALSE(log.Contains("damaged")) << "set aside once";
    EXPECT_FALSE(fs::exists(file + ".corrupt1"));
}

// What a save writes, the next load reads: near the limit in the compact form, past it not at all.
TEST_F(PrefsFileTest, ASaveNeverWritesWhatTheLoadWouldRefuse) {
    constexpr std::size_t kLimit = engine::FilePrefsStore::kMaxFileBytes;
    {
        engine::FilePrefsStore store(file);
        store.Set("_BESTSCORE", 8);
        ASSERT_TRUE(store.Save());
        // Fits compact, but not with the indented form's line breaks and spaces.
        for (int i = 0; i < 4; ++i) store.Set("big" + std::to_string(i), std::string(kLimit / 4 - 55, 'x'));
        // Each of the four values has 4194249 bytes, which leaves 220 of the 16777216 for the
        // first entry, the keys and the punctuation. The save has to choose the compact form by
        // itself to stay within that.
        ASSERT_TRUE(store.Save()) << store.lastSaveError();
    }
    EXPECT_LE(fs::file_size(file), kLimit);
    {
        engine::FilePrefsStore store(file);
        EXPECT_FALSE(fs::exists(file + ".corrupt"));
        ASSERT_EQ(store.values().size(), 5u);
        // Half the limit plus the three old values is 20971355 bytes, which no layout of the text
        // can bring under the limit.
        store.Set("big0", std::string(kLimit / 2, 'y'));
        EXPECT_FALSE(store.Save());
        EXPECT_NE(store.lastSaveError().find("more than the 16777216 a settings file may hold"), std::string::npos)
            << store.lastSaveError();
    }
    EXPECT_EQ(engine::FilePrefsStore(file).GetString("big0")->front(), 'x') << "the previous file stays";
}

TEST_F(PrefsFileTest, AFileFarBeyondAnyRealSizeIsMovedAsideUnread) {
    {
        std::ofstream out(file);
        out << "{}";
    }
    // Grows the two-byte file with zero bytes to exactly one byte past the limit. The scope above
    // has closed the stream by now, so its text is written before the size is set.
    fs::resize_file(file, engine::FilePrefsStore::kMaxFileBytes + 1);
    engine::FilePrefsStore store(file);
    EXPECT_TRUE(log.Contains("far too large", engine::LogLevel::Error));
    EXPECT_EQ(fs::file_size(file + ".corrupt"), engine::FilePrefsStore::kMaxFileBytes + 1);
    EXPECT_TRUE(store.Save());
}

// The player's value of another type is not overwritten unseen: the file as read is kept once.
TEST_F(PrefsFileTest, ASetOfAnotherTypeKeepsTheFileAsItWasOnce) {
    const std::string original = R"({"_BESTSCORE": {"type": "float", "value": 12.5},
                                     "Sound": {"type": "string", "value": "on"}})";
    Write(original);
    engine::FilePrefsStore store(file);
    store.Set("_BESTSCORE", 3);
    store.Set("_BESTSCORE", 4);  // the same type again: nothing more to keep
    // A second key changes its type too, yet the copy already kept holds its old value as well, so
    // no further copy is made.
    store.Set("Sound", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Read(file + ".retyped"), original);
    EXPECT_FALSE(fs::exists(file + ".retyped1"));
    EXPECT_TRUE(
        log.Contains("\"_BESTSCORE\" (float 12.5) is replaced by a value of another type, int 3; the file as "
                     "it was read is kept in " +
                     file + ".retyped"));
    EXPECT_TRUE(log.Contains("\"Sound\" (string \"on\")"));
    EXPECT_EQ(std::get<int>(*engine::FilePrefsStore(file).Get("_BESTSCORE")), 4);
}

// A file that cannot be read is not corrupt: it is reported and never moved or overwritten.
TEST_F(PrefsFileTest, AFileThatCannotBeReadIsLeftAloneAndNotOverwritten) {
    fs::create_directory(file);  // a folder at the name reads like an I/O error, even as root
    {
        engine::FilePrefsStore store(file);
        EXPECT_TRUE(log.Contains("cannot be read (it is a folder)", engine::LogLevel::Error));
        store.Set("_BESTSCORE", 9);
        EXPECT_FALSE(store.Save());
        EXPECT_FALSE(store.Save());
        EXPECT_NE(store.lastSaveError().find("could not be read"), std::string::npos) << store.lastSaveError();
    }
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(Files(), std::vector<fs::path>{"settings.json"}) << "nothing moved aside";

    fs::remove(file);
    const std::string stored = R"({"_BESTSCORE": {"type": "int", "value": 77}})";
    Write(stored);
    ::chmod(file.c_str(), 0);
    // Mode 0 does not stop root from reading, so the check goes to a child process, and the folder
    // is handed over for it to use.
    testing_support::HandToUnprivileged(dir);
    const int code = testing_support::RunInChild(
        [&] {
            engine::FilePrefsStore store(file);
            store.Set("_BESTSCORE", 1);
            // The outcome is passed back as the child's exit code, 0 meaning that the store held
            // one value and refused to save.
            return store.values().size() == 1 && !store.Save() ? 0 : 1;
        },
        true);
    EXPECT_EQ(code, 0);
    ::chmod(file.c_str(), 0600);
    EXPECT_EQ(Read(file), stored);
    EXPECT_EQ(Files(), std::vector<fs::path>{"settings.json"});
}

// In a read-only folder a damaged file cannot be moved aside: it stays, and is never overwritten.
TEST_F(PrefsFileTest, ADamagedFileThatCannotBeMovedStaysUntouched) {
    // Entry x is a bare number, which is damage, so the store tries to move the file aside. A
    // folder with mode 0500 allows no renaming in it.
    const std::string damaged = R"({"_BESTSCORE": {"type": "int", "value": 5}, "x": 1})";
    Write(damaged);
    ::chmod(dir.c_str(), 0500);
    testing_support::HandToUnprivileged(dir);
    const int code = testing_support::RunInChild(
        [&] {
            // The fixture's capture lives in the parent process and does not see what the child
            // logs.
            engine::LogCapture childLog;
            engine::FilePrefsStore store(file);
            const bool kept = store.GetInt("_BESTSCORE") == 5;
            const bool said = childLog.Contains("could not be moved aside");
            return kept && said && !store.Save() ? 0 : 1;
        },
        true);
    EXPECT_EQ(code, 0);
    ::chmod(dir.c_str(), 0700);
    EXPECT_EQ(Read(file), damaged);
}

// Nothing at a temporary name blocks saving or is followed: not a planted link, a folder, or an
// earlier run's left-over.
TEST_F(PrefsFileTest, NothingAtATemporaryNameIsFollowedOrBlocksSaving) {
    const fs::path victim = dir / "victim";
    std::ofstream(victim) << "keep";
    fs::create_symlink(victim, file + ".tmp");
    fs::create_directory(dir / ".settings.json.tmp-folder");
    const fs::path stale = dir / ".settings.json.tmp-AbC123";
    std::ofstream(stale) << "half a file";
    // Age is what tells the two left-overs apart: this one is dated an hour back, while the one
    // below has just been written.
    fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(1));
    const fs::path fresh = dir / ".settings.json.tmp-XyZ789";
    std::ofstream(fresh) << "another run, mid-write";

    engine::FilePrefsStore store(file);
    store.Set("_LASTSCORE", 3);
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Read(victim), "keep");
    EXPECT_EQ(std::get<int>(*engine::FilePrefsStore(file).Get("_LASTSCORE")), 3);
    EXPECT_FALSE(fs::exists(stale)) << "an old left-over is cleared";
    EXPECT_TRUE(fs::exists(fresh)) << "a recent one may belong to a run still writing";
    EXPECT_EQ(Files().size(), 5u) << "settings, victim, the link, the folder and the recent temporary: no new one";
}

TEST_F(PrefsFileTest, ACrashBeforeTheRenameLeavesThePreviousFile) {
    engine::FilePrefsStore store(file);
    store.Set("_LASTSCORE", 3);
    ASSERT_TRUE(store.Save());
    store.Set("_LASTSCORE", 4);
    // Returning false makes the writer stop before the rename, so the new text never takes the
    // name of the settings file.
    engine::FileWriter::SetBeforeRenameHookForTests([](const fs::path&) { return false; });
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.lastSaveError().empty());
    engine::FileWriter::SetBeforeRenameHookForTests(nullptr);
    EXPECT_EQ(std::get<int>(*engine::FilePrefsStore(file).Get("_LASTSCORE")), 3);
}

// Killed at random moments while saving, over and over: the file is always one whole save.
TEST_F(PrefsFileTest, KilledMidSaveTheFileIsAlwaysTheOldOrTheNew) {
    constexpr int kKills = 300;
    // The fixed seed repeats the same delays in each run; where a kill lands in a save still
    // depends on the machine.
    std::mt19937 random(7);
    int lastSeen = -1;
    for (int kill = 0; kill < kKills; ++kill) {
        int saved[2];
        ASSERT_EQ(::pipe(saved), 0);
        const pid_t pid = ::fork();
        // The child's branch never reaches the parent's code: its loop ends by SIGKILL, or by
        // `_exit` when the pipe cannot be written, which skips the test framework's cleanup and
        // the fixture's `TearDown`.
        if (pid == 0) {
            ::close(saved[0]);
            engine::FilePrefsStore store(file);
            // Each child goes on from the number on disk, which is what lets the parent expect the
            // numbers never to fall.
            const int start = store.GetInt("generation").value_or(0);
            for (int g = start + 1;; ++g) {
                // Every entry carries the generation: a file mixing two saves would show it.
                store.Set("generation", g);
                store.Set("copy", static_cast<float>(g));
                // The text's length runs from 200 to 499 and its letter changes with each
                // generation: generation 1 has 201 times b. A leftover tail of a longer text would
                // therefore show.
                store.Set("text", std::string(200 + g % 300, static_cast<char>('a' + g % 26)));
                store.Save();
                // The first save is said, so that a slow start (a loaded machine) is not all a run does.
                if (g == start + 1 && ::write(saved[1], "s", 1) != 1) ::_exit(3);
            }
        }
        ::close(saved[1]);
        char said = 0;
        // Waits for the child's byte. The parent has closed its own write end, so if the child
        // dies first the read returns 0 instead of blocking.
        const bool firstSaved = ::read(saved[0], &said, 1) == 1;
        ::close(saved[0]);
        // The assertion below leaves the test, so the child has to be ended and reaped before it.
        if (!firstSaved) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        ASSERT_TRUE(firstSaved) << "the saving process died on its own";
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // The child has been waited for, so it is no longer writing. The text is parsed directly
        // rather than through a store, which would set a damaged file aside and go on.
        const engine::SettingsText read = engine::ReadSettingsText(Read(file));
        ASSERT_FALSE(read.error) << *read.error;
        ASSERT_TRUE(read.problems.empty());
        const int g = std::get<int>(read.values.at("generation"));
        ASSERT_EQ(std::get<float>(read.values.at("copy")), static_cast<float>(g));
        ASSERT_EQ(std::get<std::string>(read.values.at("text")),
                  std::string(200 + g % 300, static_cast<char>('a' + g % 26)));
        ASSERT_GE(g, lastSeen) << "a later kill never brings back an older file";
        lastSeen = g;
    }
    EXPECT_GT(lastSeen, 0);
}

// A save that would write what the file holds writes nothing (no temporary, no flush, the same
// inode and time); one that changes a value is on disk when it returns.
TEST_F(PrefsFileTest, ASaveThatChangesNothingLeavesTheFileAlone) {
    int writes = 0;
    engine::FileWriter::SetChangeListener([&](const fs::path&) { ++writes; });
    {
        engine::FilePrefsStore store(file);
        store.Set("_BESTSCORE", 12);
        ASSERT_TRUE(store.Save());
    }
    ASSERT_EQ(writes, 1);
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);

    engine::FilePrefsStore store(file);
    ASSERT_TRUE(store.Save());
    store.Set("_BESTSCORE", 12);  // set again to the value it has
    ASSERT_TRUE(store.Save());
    // Another copy writing the same value meanwhile: the merge is what the file holds.
    engine::FilePrefsStore other(file);
    other.Set("_BESTSCORE", 12);
    ASSERT_TRUE(other.Save());
    EXPECT_EQ(writes, 1);
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    // A save replaces the file by a rename, which brings a new inode, so the same inode means that
    // no replacement took place.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(Files(), std::vector<fs::path>{"settings.json"}) << "no temporary made";

    store.Set("_BESTSCORE", 13);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(std::get<int>(*engine::FilePrefsStore(file).Get("_BESTSCORE")), 13);

    // A file that is not what a save writes (other text, or mode) is rewritten.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The value is unchanged, but the mode is now 0640, so the save writes again and puts 0600
    // back.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    engine::FileWriter::SetChangeListener(nullptr);
}

struct Saver : engine::MonoBehaviour {
    // Zero means nothing to do. The test sets it between frames, and `Update` clears it again, so
    // one setting leads to saves in one frame only.
    int score = 0;
    void Update() override {
        if (score == 0) return;
        // A game over saves the score, then the flags of what it showed: one write for the frame.
        engine::PlayerPrefs::SetInt("_BESTSCORE", score);
        engine::PlayerPrefs::Save();
        engine::PlayerPrefs::SetInt("_SHOWN", score);
        engine::PlayerPrefs::Save();
        score = 0;
    }
};

TEST_F(PrefsFileTest, SavesAskedInOneFrameMakeOneWriteAtItsEnd) {
    int writes = 0;
    engine::FileWriter::SetChangeListener([&](const fs::path&) { ++writes; });
    {
        testing_support::TestWorldOptions options;
        // The world takes over the store and makes it the one behind `PlayerPrefs`; the test looks
        // at the result by opening the file anew.
        options.prefs = std::make_unique<engine::FilePrefsStore>(file);
        testing_support::TestWorld tw(std::move(options));
        Saver* saver = tw.Create("Saver")->AddComponent<Saver>();
        // A frame with score 0 asks for no save, so the count below belongs to the next frame
        // alone.
        tw.Step();
        saver->score = 7;
        tw.Step();
        // Two saves were asked for in that frame, and the second value was set between them, so
        // the one write has to come after both.
        EXPECT_EQ(writes, 1);
        const engine::FilePrefsStore onDisk(file);
        EXPECT_EQ(onDisk.GetInt("_BESTSCORE"), 7) << "on disk once the frame is over";
        EXPECT_EQ(onDisk.GetInt("_SHOWN"), 7);

        engine::PlayerPrefs::SetInt("_BESTSCORE", 8);
        engine::PlayerPrefs::Save();  // outside a frame: at once
        EXPECT_EQ(writes, 2);
        EXPECT_EQ(engine::FilePrefsStore(file).GetInt("_BESTSCORE"), 8);
        tw.Step(3);
        tw.world().Quit();  // nothing changed since: nothing written
    }
    // Checked after the world is gone, so a write during its destruction would count too.
    EXPECT_EQ(writes, 2);
    engine::FileWriter::SetChangeListener(nullptr);
}

TEST(PlayerPrefs, DefaultsAndTypes) {
    testing_support::TestWorld tw;
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Sound", 1), 1);
    engine::PlayerPrefs::SetInt("Sound", 0);
    // The stored 0 must win over the default 1: zero is a value, not a sign of absence.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Sound", 1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Sound", "x"), "x") << "another type reads as the default";
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("Sound", 2), 0.0f) << "an int that a float holds exactly reads as it";
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("Sound"));
    engine::PlayerPrefs::DeleteKey("Sound");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Sound"));
}

}  // namespace
