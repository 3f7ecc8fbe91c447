#pragma once
// An advisory lock on a data folder: two copies of the game on one folder take turns at the
// files they share (settings, the device id). It is a `flock` on "<folder>/.lock", held while
// the object lives, let go by the system when the process dies. Where the file system has no
// locks (the browser's memory one, some network ones) it counts as held: there is nobody to share
// with, or nothing better to do.
#include <chrono>
#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
public:
    static constexpr const char* kFileName = ".lock";

    // Waits up to `patience` for a copy that holds it; a copy stuck longer never stops this one.
    explicit FolderLock(const std::filesystem::path& folder,
                        std::chrono::milliseconds patience = std::chrono::milliseconds(3000));
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return held_; }
    // Why it is not held: "another copy of the game holds it", "cannot open ...".
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    bool held_ = false;
    std::string error_;
};

}  // namespace engine
