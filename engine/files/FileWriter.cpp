/*
 * Changes files and folders on disk; a call that fails partway returns false with a reason.
 * Replace goes through a temporary and a rename, while appends write in place and are cut back on
 * failure; both make the folder first. Outcomes pass through Fail and Succeed, which share a map
 * of the last reason per file: Fail logs a reason that differs from the stored one, and Succeed
 * forgets it and tells the listener. The listener and the test hook are process-wide too.
 */
#include "engine/files/FileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>

#include "engine/core/Debug.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

FileWriter::ChangeListener g_listener;
FileWriter::BeforeRenameHook g_beforeRename;

// A temporary older than this is left over from a run that died mid-write.
constexpr auto kStaleTemporaryAge = std::chrono::minutes(1);

// With the default action, a write past the file-size limit kills the process; ignored, the
// write fails with EFBIG and is reported like any other failure.
void SurviveFileSizeLimit() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Only the default action is replaced, so a handler installed elsewhere keeps working.
        struct sigaction current {};
        if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            std::signal(SIGXFSZ, SIG_IGN);
    });
}

// Failures said once per file and reason, until the file is written again.
std::map<std::string, std::string>& Failing() {
    static std::map<std::string, std::string> failing;
    return failing;
}

// Returns false so that callers can write "return Fail(...)". The same reason twice in a row for a
// file is logged once; a different reason is logged again, and `error` is filled every time.
bool Fail(const fs::path& file, const std::string& reason, std::string* error) {
    if (error) *error = reason;
    std::string& said = Failing()[file.string()];
    if (said != reason) {
        said = reason;
        Debug::LogError("Cannot write " + file.string() + ": " + reason);
    }
    return false;
}

// Erasing the entry lets the next failure of this file be logged even when its reason is the same
// as before.
bool Succeed(const fs::path& file, std::string* error) {
    if (error) error->clear();
    Failing().erase(file.string());
    if (g_listener) g_listener(file);
    return true;
}

std::string Reason(const char* what, int code) { return std::string(what) + ": " + std::strerror(code); }

// write() may take only part of the bytes: if 4 of 10 are taken, the next round starts at the
// fifth with 6 left. On failure `code` holds the errno, saved before later calls can change it,
// and a part may already be written.
bool WriteAll(int fd, std::string_view bytes, int& code) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            code = errno;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A bare name such as "save.json" has no parent path, and MakePrivateFolder refuses an empty one,
// so "." stands for the current folder.
fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// Makes a rename durable; file systems that cannot flush a folder are not an error.
void FlushFolder(const fs::path& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

std::string TemporaryPrefix(const fs::path& file) { return '.' + file.filename().string() + ".tmp-"; }

// Once per file and run: temporaries that an earlier run left behind when it died mid-write.
void RemoveStaleTemporaries(const fs::path& file) {
    static std::set<std::string> cleaned;
    if (!cleaned.insert(file.string()).second) return;
    const std::string prefix = TemporaryPrefix(file);
    const auto now = fs::file_time_type::clock::now();
    std::error_code ec;
    for (fs::directory_iterator it(FolderOf(file), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The 6 matches the XXXXXX that Replace appends. For "save.json" the prefix
        // ".save.json.tmp-" has 15 characters, so only names of exactly 21 with that prefix go on.
        // Change both places together.
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        std::error_code statError;
        const fs::file_status status = it->symlink_status(statError);
        if (statError || (!fs::is_regular_file(status) && !fs::is_symlink(status))) continue;
        const auto written = fs::last_write_time(it->path(), statError);  // a link's target time: fine
        if (!statError && now - written < kStaleTemporaryAge) continue;   // maybe another run's, in flight
        fs::remove(it->path(), statError);
    }
}

// Opens for appending without following a link and without blocking on a planted pipe.
int OpenForAppend(const fs::path& file, std::string& reason) {
    // Reading is needed as well as appending because AppendWhole looks at the last byte.
    // O_NOFOLLOW makes open fail with ELOOP when the last part of the path is a link.
    const int fd = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        reason = errno == ELOOP ? "it is a link, which is not followed" : Reason("cannot open", errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        reason = "it is not a plain file";
        return -1;
    }
    ::fcntl(fd, F_SETFL, O_APPEND);
    return fd;
}

}  // namespace

void FileWriter::SetChangeListener(ChangeListener listener) { g_listener = std::move(listener); }
void FileWriter::SetBeforeRenameHookForTests(BeforeRenameHook hook) { g_beforeRename = std::move(hook); }

bool FileWriter::Replace(const fs::path& file, std::string_view bytes, std::string* error, FileAccess access) {
    SurviveFileSizeLimit();
    if (!MakePrivateFolder(FolderOf(file), error)) return false;
    RemoveStaleTemporaries(file);
    // The temporary must be in the target's own folder: rename cannot cross file systems.
    std::string temp = (FolderOf(file) / TemporaryPrefix(file)).string() + "XXXXXX";
    // A fresh name each time (O_CREAT | O_EXCL): nothing planted at it can be followed or reused.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return Fail(file, Reason("cannot create a temporary file", errno), error);
    int code = 0;
    // mkostemp creates the file as 0600, so only FileAccess::Everyone needs a chmod. Each step
    // runs only if the one before it worked, and the comma expressions save errno while yielding
    // false. The fsync must come before the rename, or a crash could leave the new name on content
    // that never reached the disk.
    bool ok = (access == FileAccess::OwnerOnly || ::fchmod(fd, 0644) == 0 || ((code = errno), false)) &&
              WriteAll(fd, bytes, code) && (::fsync(fd) == 0 || ((code = errno), false));
    // close can report a late write error, which counts as a failure; an earlier error keeps its
    // own code.
    if (::close(fd) != 0 && ok) {
        code = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return Fail(file, Reason("cannot write", code), error);
    }
    if (g_beforeRename && !g_beforeRename(temp)) return Fail(file, "stopped before the rename (test)", error);
    if (std::rename(temp.c_str(), file.c_str()) != 0) {
        code = errno;
        ::unlink(temp.c_str());
        return Fail(file, Reason("cannot replace it", code), error);
    }
    FlushFolder(FolderOf(file));
    return Succeed(file, error);
}

bool FileWriter::ReplaceIfChanged(const fs::path& file, std::string_view bytes, std::string* error, FileAccess access) {
    if (!Holds(file, bytes, access)) return Replace(file, bytes, error, access);
    if (error) error->clear();
    return true;
}

bool FileWriter::Holds(const fs::path& file, std::string_view bytes, FileAccess access) {
    // These modes must agree with the ones Replace sets, or ReplaceIfChanged would rewrite an
    // unchanged file every time.
    const mode_t wanted = access == FileAccess::OwnerOnly ? 0600 : 0644;
    struct stat st {};
    // Type, mode and size are checked first, so contents are read only when they could match. The
    // mask 07777 includes the setuid, setgid and sticky bits, so 04600 does not pass for 0600.
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & 07777) != wanted ||
        static_cast<std::uintmax_t>(st.st_size) != bytes.size())
        return false;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    // One byte past the expected size tells a file that grew since the lstat.
    std::string held(bytes.size() + 1, '\0');
    std::size_t got = 0;
    while (got < held.size()) {
        const ssize_t n = ::read(fd, held.data() + got, held.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return got == bytes.size() && std::string_view(held.data(), got) == bytes;
}

bool FileWriter::Append(const fs::path& file, std::string_view bytes, std::string* error) {
    return AppendWhole(file, bytes, false, error);
}

bool FileWriter::AppendWhole(const fs::path& file, std::string_view bytes, bool asLine, std::string* error) {
    SurviveFileSizeLimit();
    if (!MakePrivateFolder(FolderOf(file), error)) return false;
    std::string reason;
    const int fd = OpenForAppend(file, reason);
    if (fd < 0) return Fail(file, reason, error);
    struct stat st {};
    // The size to return to if the write fails. With -1 (size unknown), both the last-byte check
    // and the cut back are skipped.
    const off_t before = ::fstat(fd, &st) == 0 ? st.st_size : -1;
    // A line cut short by a crash must not swallow the next one.
    char last = '\n';
    const bool freshLine = asLine && before > 0 && ::pread(fd, &last, 1, before - 1) == 1 && last != '\n';
    int code = 0;
    // Take a file holding "ab" and a line to add: `before` is 2, the last byte is 'b', so a
    // newline goes first. If either write fails, cutting back to 2 removes that newline too.
    bool ok = (!freshLine || WriteAll(fd, "\n", code)) && WriteAll(fd, bytes, code);
    // A short write (a full disk, the file-size limit) is taken back: the file holds whole appends only.
    if (!ok && before >= 0 && ::ftruncate(fd, before) != 0)
        Debug::LogError("Cannot take back a part written to " + file.string() + ": " + std::strerror(errno));
    ::close(fd);
    if (!ok) return Fail(file, Reason("cannot append", code), error);
    return Succeed(file, error);
}

bool FileWriter::AppendCapped(const fs::path& file, std::string_view bytes, std::uintmax_t maxBytes,
                              std::string* error) {
    struct stat st {};
    // With a limit of 100, a file of 90 bytes is rotated before 20 more are added, but not before
    // 10. An empty or missing file is not rotated, so a single append larger than the limit is
    // still written whole.
    if (::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<std::uintmax_t>(st.st_size) + bytes.size() > maxBytes && st.st_size > 0) {
        fs::path older = file;
        older += ".1";
        if (std::rename(file.c_str(), older.c_str()) != 0) return Fail(file, Reason("cannot rotate it", errno), error);
        // The listener hears of the rotated file here; the new file is announced by AppendWhole
        // through Succeed.
        if (g_listener) g_listener(older);
    }
    return AppendWhole(file, bytes, true, error);
}

bool FileWriter::Rename(const fs::path& from, const fs::path& to, std::string* error) {
    struct stat st {};
    // lstat also sees a link whose target is gone, so such a link counts as taken.
    if (::lstat(to.c_str(), &st) == 0) return Fail(from, "cannot move it to " + to.string() + ": taken", error);
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return Fail(from, Reason(("cannot move it to " + to.string()).c_str(), errno), error);
    FlushFolder(FolderOf(to));
    // Two changes are announced: the old path here, the new one in Succeed.
    if (g_listener) g_listener(from);
    return Succeed(to, error);
}

bool FileWriter::Remove(const fs::path& file, std::string* error) {
    struct stat st {};
    // A file already gone returns true without a call to the listener, since nothing changed.
    if (::lstat(file.c_str(), &st) != 0)
        return errno == ENOENT ? true : Fail(file, Reason("cannot look at it", errno), error);
    if (S_ISDIR(st.st_mode)) return Fail(file, "it is a folder", error);
    if (::unlink(file.c_str()) != 0) return Fail(file, Reason("cannot remove it", errno), error);
    FlushFolder(FolderOf(file));
    if (g_listener) g_listener(file);
    return Succeed(file, error);
}

bool FileWriter::MakePrivateFolder(const fs::path& folder, std::string* error) {
    if (folder.empty()) return Fail(folder, "no folder given", error);
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    const fs::path parent = folder.parent_path();
    // Parents are made from the top down: for "a/b/c" with only "a" present, the calls descend to
    // "a", then make "b" and "c", each announced by its own Succeed. The comparison with `folder`
    // stops the recursion at a root, which is its own parent.
    if (!parent.empty() && parent != folder && !MakePrivateFolder(parent, error)) return false;
    // EEXIST is let through because another process may have made the folder meanwhile; the check
    // below tells that from a file in the way.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return Fail(folder, Reason("cannot create the folder", errno), error);
    if (!fs::is_directory(folder, ec)) return Fail(folder, "it is not a folder", error);
    return Succeed(folder, error);
}

}  // namespace engine
