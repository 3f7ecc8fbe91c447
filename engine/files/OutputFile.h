#pragma once
// Files the user names for a run's output (the state dump, screenshots): written where a shell
// redirection would write, without replacing what is there by mistake. A plain file, or none
// yet, is replaced atomically; a link is followed to the file it names; a pipe or a character
// device (/dev/null, a terminal) is written in place and never renamed over, and a pipe that
// nobody reads fails at once instead of blocking; a folder or anything else is refused.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class OutputFile {
public:
    // Why `path` cannot take output, or nothing when it can: for options, before a run starts.
    static std::optional<std::string> Refusal(const std::filesystem::path& path);
    // Writes `bytes` to `path` as above; false with the reason in `error`. Missing folders are made.
    static bool Write(const std::filesystem::path& path, std::string_view bytes, std::string& error);
};

}  // namespace engine
