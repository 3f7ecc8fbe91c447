/*
 * Reads a plain file into memory and reports a status with the reason when it cannot. The size
 * from fstat gives an early refusal and the first buffer size, but the read loop trusts only what
 * read() returns, so a file that grows or shrinks meanwhile is still handled within the limit.
 */
#include "engine/files/FileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace engine {

FileText FileReader::Read(const std::filesystem::path& file, std::size_t maxBytes) {
    FileText out;
    // Without O_NONBLOCK, opening a pipe that has no writer would wait here, before fstat could
    // reject it.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        out.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable;
        out.error = std::strerror(errno);
        return out;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        out.status = ReadStatus::Unreadable;
        out.error = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a plain file";
        ::close(fd);
        return out;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        out.status = ReadStatus::TooLarge;
        out.error = std::to_string(st.st_size) + " bytes, more than the " + std::to_string(maxBytes) + " accepted";
        ::close(fd);
        return out;
    }
    out.text.resize(static_cast<std::size_t>(st.st_size));
    std::size_t have = 0;
    for (;;) {
        if (have == out.text.size()) {
            // The file may have grown since fstat: read on, within the limit.
            if (have > maxBytes) break;
            // One byte past the limit is enough to prove the file too large. With 10 bytes read
            // and a limit of 100, the buffer grows to 101; a read of 0 then ends the loop.
            out.text.resize(std::min(maxBytes + 1, have + 4096));
            if (have == out.text.size()) break;
        }
        const ssize_t n = ::read(fd, out.text.data() + have, out.text.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.status = ReadStatus::Unreadable;
            out.error = std::strerror(errno);
            out.text.clear();
            ::close(fd);
            return out;
        }
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Drops the unused tail of the buffer, left by the growth step or by a file that shrank.
    out.text.resize(have);
    if (have > maxBytes) {
        out.status = ReadStatus::TooLarge;
        out.error = "more than the " + std::to_string(maxBytes) + " bytes accepted";
        out.text.clear();
        return out;
    }
    out.status = ReadStatus::Ok;
    return out;
}

}  // namespace engine
