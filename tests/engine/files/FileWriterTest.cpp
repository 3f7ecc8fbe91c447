// FileWriter: atomic replace, planted links never followed, capped logs, full disks and size limits.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/backends/platform_desktop/DesktopPlatform.h"
#include "engine/backends/plugins_desktop/DesktopAnalytics.h"
#include "engine/backends/plugins_desktop/DesktopNotifications.h"
#include "engine/backends/plugins_desktop/DesktopShare.h"
#include "engine/backends/shared/ImageFile.h"
#include "engine/files/FileReader.h"
#include "engine/files/FileWriter.h"
#include "engine/prefs/FilePrefsStore.h"
#include "engine/render/Texture2D.h"
#include "support/ChildProcess.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using engine::FileWriter;

// A missing file also reads as an empty string, so a check against "" would not prove that the
// file exists.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives each test a folder of its own, named by process id and test name, so parallel runs do not
// meet. The file "victim" holds "keep" and is what planted links point at: if its content changes,
// a writer followed a link. The log capture lets tests check what was reported, and how often.
class FileWriterTest : public ::testing::Test {
protected:
    FileWriterTest() {
        dir = fs::temp_directory_path() / ("wibblo-files-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The stream is a temporary, closed at the end of the statement, so the bytes are in the
        // file before the test body starts.
        std::ofstream(victim()) << "keep";
    }
    ~FileWriterTest() override {
        // The listener is shared by the whole process, and a test's lambda holds references to its
        // locals. Left in place, it would be called by a later test after those are gone.
        FileWriter::SetChangeListener(nullptr);
        fs::remove_all(dir);
    }
    fs::path victim() const { return dir / "victim"; }

    fs::path dir;
    engine::LogCapture log;
};

TEST_F(FileWriterTest, ReplaceAndAppendTellTheListenerAndMakeTheFolder) {
    std::vector<fs::path> changed;
    FileWriter::SetChangeListener([&](const fs::path& p) { changed.push_back(p); });
    const fs::path file = dir / "new" / "folder" / "f.txt";
    ASSERT_TRUE(FileWriter::Replace(file, "one"));
    ASSERT_TRUE(FileWriter::Append(file, "+two"));
    EXPECT_EQ(Read(file), "one+two");
    EXPECT_EQ(fs::status(dir / "new").permissions(), fs::perms::owner_all);
    // The mask covers the set-id and sticky bits as well as the usual nine, so the file must have
    // exactly mode 0600.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    // Made folders are told outermost first, then the file twice: once for the replace and once
    // for the append.
    EXPECT_EQ(changed, (std::vector<fs::path>{dir / "new", dir / "new" / "folder", file, file}));
    std::string error;
    EXPECT_FALSE(FileWriter::Replace(victim() / "x", "y", &error)) << "a file is no folder";
    EXPECT_EQ(changed.size(), 4u) << "a failure changes nothing";
}

// A link or anything but a plain file where a writer writes is never written through.
TEST_F(FileWriterTest, PlantedLinksAndPipesAreNeverWrittenThrough) {
    fs::create_symlink(victim(), dir / "log");
    ::mkfifo((dir / "pipe").c_str(), 0600);
    std::string error;
    EXPECT_FALSE(FileWriter::Append(dir / "log", "x", &error));
    EXPECT_NE(error.find("link"), std::string::npos) << error;
    // Opening a pipe for writing normally waits for a reader, and there is none here, so a
    // blocking open would hang the test.
    EXPECT_FALSE(FileWriter::Append(dir / "pipe", "x", &error)) << "and it does not block";
    EXPECT_FALSE(engine::FileReader::Read(dir / "pipe").ok()) << "nor does reading one";
    // A replace puts a new file at the name: the link itself is replaced, its target is not touched.
    ASSERT_TRUE(FileWriter::Replace(dir / "log", "fresh"));
    EXPECT_FALSE(fs::is_symlink(dir / "log"));
    EXPECT_EQ(Read(victim()), "keep");
}

TEST_F(FileWriterTest, EveryWriterIgnoresLinksPlantedAtItsOldTemporaryNames) {
    testing_support::TestWorld tw;
    // These are predictable temporary names, the target's name plus ".tmp". A writer that opened
    // one of them would write through the link into the victim.
    for (const char* name : {"settings.json.tmp", "notifications.json.tmp", "device-id.tmp", "shared/share-1.txt.tmp",
                             "shared/share-2.png.tmp", "picture.png.tmp"}) {
        fs::create_directories((dir / name).parent_path());
        fs::create_symlink(victim(), dir / name);
    }
    // The analytics log is appended to directly and not replaced, so the link is planted at the
    // log's own name. Here the right outcome is a refusal with an error, not a new file.
    fs::create_symlink(victim(), dir / "analytics.jsonl");

    engine::FilePrefsStore prefs((dir / "settings.json").string());
    prefs.Set("_BESTSCORE", 3);
    EXPECT_TRUE(prefs.Save());
    engine::DesktopNotifications notifications(dir);
    notifications.Send({});
    engine::DesktopPlatform platform(dir.string(), false);
    const std::string id = platform.deviceUniqueIdentifier();
    // Both kinds of share use one running number, so the text becomes share-1 and the picture
    // share-2, matching the links planted above.
    engine::DesktopShare share(dir);
    share.ShareText("hello", nullptr);
    engine::Texture2D picture(2, 2);
    share.SharePicture(picture, nullptr);
    EXPECT_TRUE(engine::SavePng(picture, (dir / "picture.png").string()));
    engine::DesktopAnalytics analytics(dir);
    // Switching collection on is itself recorded in the log, so this one call is enough to attempt
    // an append.
    analytics.SetAnalyticsCollectionEnabled(true);

    // All the links lead to the same file, so this one check covers all the writers above.
    EXPECT_EQ(Read(victim()), "keep");
    EXPECT_EQ(Read(dir / "device-id"), id + "\n");
    EXPECT_EQ(Read(dir / "shared/share-1.txt"), "hello");
    EXPECT_TRUE(fs::is_regular_file(dir / "shared/share-2.png"));
    // A second platform object stands for the next start: it must read the stored id and not make
    // another.
    EXPECT_EQ(engine::DesktopPlatform(dir.string(), false).deviceUniqueIdentifier(), id);
    EXPECT_TRUE(log.Contains("analytics.jsonl: it is a link, which is not followed", engine::LogLevel::Error));
}

// A damaged id is replaced once: the next start reads the new one back.
TEST_F(FileWriterTest, ADamagedDeviceIdIsReplacedOnce) {
    // The cases are an empty file, a lone newline, text that is no id, and 34 hex digits, two more
    // than the 32 of a good id. The last shows that too long an id is refused and not cut to
    // length.
    for (const char* stored : {"", "\n", "not-an-id", "0123456789abcdef0123456789abcdef00"}) {
        SCOPED_TRACE(stored);
        std::ofstream(dir / "device-id") << stored;
        log.Clear();
        const std::string id = engine::DesktopPlatform(dir.string(), false).deviceUniqueIdentifier();
        EXPECT_EQ(id.size(), 32u);
        EXPECT_EQ(Read(dir / "device-id"), id + "\n");
        EXPECT_TRUE(log.Contains("is damaged; a new one replaces it", engine::LogLevel::Warning));
        log.Clear();
        EXPECT_EQ(engine::DesktopPlatform(dir.string(), false).deviceUniqueIdentifier(), id);
        EXPECT_FALSE(log.Contains("a new one replaces it", engine::LogLevel::Warning));
    }
}

// Years of play keep the analytics log near its cap, with the latest lines.
TEST_F(FileWriterTest, ACappedLogRotatesAndKeepsTheLatestLines) {
    const fs::path file = dir / "analytics.jsonl";
    // Two-digit lines take 8 bytes, so at most eight of them fit under the cap of 64. The hundred
    // lines come to 790 bytes, which forces many rotations, yet only one older file, ".1", may
    // remain.
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(FileWriter::AppendCapped(file, "line " + std::to_string(i) + "\n", 64));
    EXPECT_LE(fs::file_size(file), 64u);
    EXPECT_LE(fs::file_size(dir / "analytics.jsonl.1"), 64u);
    const std::string latest = Read(file);
    EXPECT_EQ(latest.substr(latest.size() - 8), "line 99\n");
    EXPECT_FALSE(fs::exists(dir / "analytics.jsonl.2"));
}

TEST_F(FileWriterTest, AFailureIsSaidOncePerFileUntilItIsWrittenAgain) {
    const fs::path file = dir / "f";
    fs::create_directory(dir / ".f.tmp-block");  // harmless: temporaries have fresh names
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(FileWriter::Replace(victim() / "f", "x"));
    fs::create_directory(file);  // a folder at the name itself does block this one
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(FileWriter::Replace(file, "x"));
    // Six failures on two paths give two entries, one for each path.
    EXPECT_EQ(log.entries().size(), 2u);
    // The folder has to go so that the next replace can succeed; that success is what lets a later
    // failure on the same path be logged again.
    fs::remove(file);
    EXPECT_TRUE(FileWriter::Replace(file, "x"));
    fs::remove(file);
    fs::create_directory(file);
    EXPECT_FALSE(FileWriter::Replace(file, "x"));
    EXPECT_EQ(log.entries().size(), 3u) << "said again after it worked in between";
}

TEST_F(FileWriterTest, RenameNeverReplacesWhatIsThere) {
    std::ofstream(dir / "a") << "a";
    std::string error;
    // A plain POSIX rename would silently replace the victim, so the refusal has to come from
    // FileWriter.
    EXPECT_FALSE(FileWriter::Rename(dir / "a", victim(), &error));
    EXPECT_EQ(Read(victim()), "keep");
    EXPECT_TRUE(FileWriter::Rename(dir / "a", dir / "b", &error));
    EXPECT_EQ(Read(dir / "b"), "a");
}

// Past the file-size limit a write fails like a full disk: the process lives, the old file stays.
TEST_F(FileWriterTest, AFileSizeLimitFailsTheWriteInsteadOfKillingTheGame) {
    const fs::path file = dir / "settings.json";
    ASSERT_TRUE(FileWriter::Replace(file, "old"));
    // The limit holds for a whole process, and an ordinary user cannot raise a lowered hard limit
    // again, so it is set in a child and the other tests keep theirs.
    const int code = testing_support::RunInChild([&] {
        // Soft and hard limit are both 1000 bytes. Crossing it raises SIGXFSZ, which kills a
        // process by default; the write only fails with "File too large" if that signal is kept
        // from doing so.
        const rlimit limit{1000, 1000};
        // Code 2 tells a limit that could not be set from a wrong result, which gives 1.
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        std::string error;
        const bool replaced = FileWriter::Replace(file, std::string(5000, 'x'), &error);
        const bool appended = FileWriter::Append(dir / "log", std::string(5000, 'x'));
        // The cap of 1 MiB keeps rotation out of the way. The first record takes 901 bytes and
        // fits; the second needs 201 more, 1102 in all, and must fail without leaving the 99 bytes
        // that would still have fitted.
        const bool logged = FileWriter::AppendCapped(dir / "log.jsonl", std::string(900, 'y') + "\n", 1u << 20);
        const bool tornRecord = FileWriter::AppendCapped(dir / "log.jsonl", std::string(200, 'z') + "\n", 1u << 20);
        return !replaced && !appended && logged && !tornRecord && error.find("File too large") != std::string::npos ? 0
                                                                                                                    : 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Read(file), "old");
    EXPECT_EQ(fs::file_size(dir / "log"), 0u) << "a short append is taken back";
    EXPECT_EQ(Read(dir / "log.jsonl"), std::string(900, 'y') + "\n");
}

// A line left unfinished (a crash mid-append) never swallows the next one, and the log's reader
// skips it.
TEST_F(FileWriterTest, AnalyticsRecordsAreWholeLinesAndATornOneIsSkipped) {
    const fs::path file = dir / "analytics.jsonl";
    // One whole record, then one cut off in the middle with no newline, as a crash would leave it.
    std::ofstream(file) << "{\"time\": \"2026-01-01T00:00:00Z\", \"kind\": \"event\"}\n{\"time\": \"2026-01-01T00:0";
    engine::DesktopAnalytics analytics(dir);
    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.LogEvent("Start0", "Start0", 1.0);
    const std::vector<nlohmann::json> records = engine::DesktopAnalytics::ReadLog(file);
    // The file now has four lines: the whole record, the torn one, the "collection" record written
    // by switching collection on, and the event. The torn line does not parse, so three records
    // come back.
    ASSERT_EQ(records.size(), 3u) << Read(file);
    EXPECT_EQ(records[1]["kind"], "collection");
    EXPECT_EQ(records[2]["name"], "Start0");
    const std::string text = Read(file);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4) << "the torn line was ended";
}

// An id that cannot be read is the player's file, as unreadable settings are: left alone, and
// this run plays with an id of its own, said once.
TEST_F(FileWriterTest, AnUnreadableDeviceIdIsLeftAlone) {
    // Removing read permission would not stop root, but a folder at the name cannot be read as a
    // file by any user.
    fs::create_directory(dir / "device-id");  // unreadable even for root
    engine::DesktopPlatform platform(dir.string(), false);
    const std::string id = platform.deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    // The second call must return the same id although nothing was stored, so the platform object
    // keeps it in memory for the run.
    EXPECT_EQ(platform.deviceUniqueIdentifier(), id);
    EXPECT_TRUE(fs::is_directory(dir / "device-id"));
    EXPECT_EQ(std::count_if(log.entries().begin(), log.entries().end(),
                            [](const engine::LogEntry& e) { return e.message.find("device id") != std::string::npos; }),
              1)
        << "said once";
    EXPECT_TRUE(log.Contains("cannot be read (it is a folder); it is left as it is", engine::LogLevel::Warning));
}

}  // namespace
