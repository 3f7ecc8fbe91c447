// Output files the user names: what each kind of thing at the path gets.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "engine/files/OutputFile.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using engine::OutputFile;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// lstat looks at the path itself and does not follow a link. On failure the result is 0, so two
// missing paths would compare equal.
ino_t InodeOf(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Gives each test an empty folder of its own, named by process id and test name, and removes it
// afterwards.
class OutputFileTest : public ::testing::Test {
protected:
    OutputFileTest() {
        dir = fs::temp_directory_path() / ("wibblo-output-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~OutputFileTest() override { fs::remove_all(dir); }
    fs::path dir;
    engine::LogCapture log;
};

TEST_F(OutputFileTest, EachKindOfPathGetsWhatARedirectionWouldGive) {
    // One row of the table. "make" builds the situation in an empty folder and returns the path to
    // write to. "reason" is searched for in the error only when "written" is false, and a row
    // without "check" skips the look at the path afterwards.
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path& dir)> make;  // returns the path given
        bool written;
        const char* reason;                                          // part of the error when not written
        std::function<void(const fs::path& given)> check = nullptr;  // what is at the path afterwards
    };
    const std::string bytes = "{\"frame\": 1}\n";
    const Case cases[] = {
        {"a plain file is replaced whole, by a new file",
         [](const fs::path& d) {
             // The old text is 35 bytes and the new one 13, so writing over it without truncating
             // would leave a tail that the comparison catches.
             std::ofstream(d / "state.json") << "old and longer than the new content";
             return d / "state.json";
         },
         true, "",
         [&](const fs::path& given) {
             EXPECT_EQ(Read(given), bytes);
             // symlink_status does not follow links, so this looks at what stands at the path
             // itself.
             EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(given)));
         }},
        {"a missing file is made, folders too", [](const fs::path& d) { return d / "new" / "state.json"; }, true, "",
         [&](const fs::path& given) { EXPECT_EQ(Read(given), bytes); }},
        {"a link to a file writes the file and stays a link",
         [](const fs::path& d) {
             fs::create_directories(d / "real");
             std::ofstream(d / "real" / "target.json") << "old";
             // The target is relative and so counts from the link's own folder, not from the
             // working directory. A writer that resolved it against the latter would miss the
             // file.
             fs::create_symlink("real/target.json", d / "link.json");
             return d / "link.json";
         },
         true, "",
         [&](const fs::path& given) {
             EXPECT_TRUE(fs::is_symlink(fs::symlink_status(given)));
             EXPECT_EQ(Read(given.parent_path() / "real" / "target.json"), bytes);
         }},
        {"a dangling link makes its target",
         [](const fs::path& d) {
             // The target does not exist yet. The write must create it through the link, and not
             // put a plain file in the link's place.
             fs::create_symlink(d / "made.json", d / "dangling.json");
             return d / "dangling.json";
         },
         true, "",
         [&](const fs::path& given) {
             EXPECT_TRUE(fs::is_symlink(fs::symlink_status(given)));
             EXPECT_EQ(Read(given.parent_path() / "made.json"), bytes);
         }},
        {"/dev/null is written and stays the device", [](const fs::path&) { return fs::path("/dev/null"); }, true, "",
         [](const fs::path& given) { EXPECT_TRUE(fs::is_character_file(fs::symlink_status(given))); }},
        {"a pipe nobody reads fails at once and stays a pipe",
         [](const fs::path& d) {
             EXPECT_EQ(::mkfifo((d / "pipe").c_str(), 0600), 0);
             return d / "pipe";
         },
         false, "nobody is reading the pipe",
         [](const fs::path& given) { EXPECT_TRUE(fs::is_fifo(fs::symlink_status(given))); }},
        {"a folder is refused", [](const fs::path& d) { return d; }, false, "it is a folder"},
        {"a link to a folder is refused",
         [](const fs::path& d) {
             // The link points back at the folder it lies in; remove_all deletes links without
             // following them, so clearing up does not loop.
             fs::create_symlink(d, d / "to-folder");
             return d / "to-folder";
         },
         false, "it is a folder"},
        {"a loop of links is refused",
         [](const fs::path& d) {
             // A link may point at a name that does not exist yet, so "a" can be made before "b".
             // Following either then goes round without end, and the write has to give up.
             fs::create_symlink(d / "b", d / "a");
             fs::create_symlink(d / "a", d / "b");
             return d / "a";
         },
         false, "too many links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder and some reuse a name, such as "state.json", so each starts
        // from an empty one.
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path given = c.make(dir);
        std::string error;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(OutputFile::Write(given, bytes, error), c.written) << error;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));  // nothing waits on a reader
        if (!c.written) {
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
            // The same refusal is known before a run starts, except for what only writing finds.
            if (std::string(c.reason) != "nobody is reading the pipe") {
                // Refusal is asked after the failed write, which must not have changed what stands
                // at the path. The pipe is left out because whether someone reads it shows only
                // when it is opened for writing.
                EXPECT_TRUE(OutputFile::Refusal(given));
            }
        } else {
            EXPECT_FALSE(OutputFile::Refusal(given));
        }
        // This runs after a refused write too, so the pipe row can prove that the pipe was not
        // replaced by a file.
        if (c.check) c.check(given);
    }
}

TEST_F(OutputFileTest, APlainFileIsReplacedAtomically) {
    const fs::path file = dir / "state.json";
    std::ofstream(file) << "old";
    const ino_t before = InodeOf(file);
    std::string error;
    ASSERT_TRUE(OutputFile::Write(file, "new", error)) << error;
    // The old file is still there while the new one is written beside it, so the two cannot share
    // an inode number. The same number would mean the old file was written in place, where a crash
    // could leave it half done.
    EXPECT_NE(InodeOf(file), before);  // renamed into place, never written over
    EXPECT_EQ(Read(file), "new");
}

TEST_F(OutputFileTest, APipeWithAReaderGetsEveryByteInPlace) {
    const fs::path pipe = dir / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // 1 MiB, while a Linux pipe holds 64 KiB by default. A writer that opens without blocking must
    // handle a full pipe and go on with the rest, or the reader gets too little.
    const std::string bytes(1 << 20, 'x');  // far more than a pipe holds: the writer must wait for room
    std::string received;
    // Opening the pipe waits here until a writer opens it, and reading ends when the writer closes
    // it, so "received" is the content of one write.
    std::thread reader([&] {
        std::ifstream in(pipe, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        received = s.str();
    });
    std::string error;
    bool written = false;
    // The reader opens the pipe when its thread gets to it: try until it is there.
    for (int i = 0; i < 500 && !written; ++i) {
        written = OutputFile::Write(pipe, bytes, error);
        if (!written) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(written) << error;
    // "received" is filled by the other thread and may only be looked at after the join.
    reader.join();
    EXPECT_EQ(received.size(), bytes.size());
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
}

TEST_F(OutputFileTest, AFullDeviceIsAnErrorAndStaysADevice) {
    // Linux offers this device, which fails each write as a full disk would; other systems may
    // lack it, so the test is skipped there.
    if (!fs::is_character_file("/dev/full")) GTEST_SKIP() << "no /dev/full";
    std::string error;
    EXPECT_FALSE(OutputFile::Write("/dev/full", "x", error));
    // The text comes from the system's own error, "No space left on device", so the real cause
    // must reach the caller.
    EXPECT_NE(error.find("No space"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_character_file(fs::symlink_status("/dev/full")));
}

}  // namespace
