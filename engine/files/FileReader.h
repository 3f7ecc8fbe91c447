#pragma once
// Reading a whole file with the checks every reader needs: nothing but a plain file is read (a
// planted pipe or device never blocks or streams forever), and a file past `maxBytes` is refused
// instead of read whole.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

enum class ReadStatus { Ok, Missing, Unreadable, TooLarge };

struct FileText {
    ReadStatus status = ReadStatus::Missing;
    std::string text;
    std::string error;  // why, when not Ok: "permission denied", "it is a folder"...
    bool ok() const { return status == ReadStatus::Ok; }
};

class FileReader {
public:
    static constexpr std::size_t kDefaultMaxBytes = 64u << 20;
    static FileText Read(const std::filesystem::path& file, std::size_t maxBytes = kDefaultMaxBytes);
};

}  // namespace engine
