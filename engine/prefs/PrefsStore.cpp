#include "engine/prefs/PrefsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Debug.h"

namespace engine {

using json = nlohmann::json;
namespace fs = std::filesystem;

const PrefValue* PrefsStore::Get(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void PrefsStore::Set(std::string_view key, PrefValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) values_.emplace(std::string(key), std::move(value));
    else it->second = std::move(value);
}

void PrefsStore::Delete(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

namespace {
FilePrefsStore::SaveHook g_saveHook = nullptr;

// Moves an unreadable file aside so that it is kept for inspection and not overwritten.
void MoveAside(const std::string& path, const std::string& why) {
    std::string aside = path + ".corrupt";
    for (int i = 1; fs::exists(aside); ++i) aside = path + ".corrupt" + std::to_string(i);
    std::error_code ec;
    fs::rename(path, aside, ec);
    Debug::LogError("Stored settings in " + path + " could not be read (" + why + "); moved to " + aside +
                    ", starting with defaults");
}

bool WriteAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

void FilePrefsStore::SetSaveHookForTests(SaveHook hook) { g_saveHook = hook; }

FilePrefsStore::FilePrefsStore(std::string path) : path_(std::move(path)) { Load(); }

void FilePrefsStore::Load() {
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        MoveAside(path_, "cannot open");
        return;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    in.close();
    json doc = json::parse(buffer.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        MoveAside(path_, "not a settings file");
        return;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const json& v = it.value();
        if (!v.is_object() || !v.contains("type") || !v.contains("value")) {
            MoveAside(path_, "bad entry \"" + it.key() + "\"");
            values_.clear();
            return;
        }
        const std::string type = v["type"].is_string() ? v["type"].get<std::string>() : "";
        const json& value = v["value"];
        if (type == "int" && value.is_number_integer()) values_[it.key()] = value.get<int>();
        else if (type == "float" && value.is_number()) values_[it.key()] = value.get<float>();
        else if (type == "string" && value.is_string()) values_[it.key()] = value.get<std::string>();
        else {
            MoveAside(path_, "bad entry \"" + it.key() + "\"");
            values_.clear();
            return;
        }
    }
}

bool FilePrefsStore::Save() {
    json doc = json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) doc[key] = {{"type", "int"}, {"value", *i}};
        else if (const float* f = std::get_if<float>(&value)) doc[key] = {{"type", "float"}, {"value", *f}};
        else doc[key] = {{"type", "string"}, {"value", std::get<std::string>(value)}};
    }
    const std::string text = doc.dump(2) + "\n";

    std::error_code ec;
    const fs::path target(path_);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const std::string temp = path_ + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Debug::LogError("Cannot save stored settings to " + temp + ": " + std::strerror(errno));
        return false;
    }
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) {
        Debug::LogError("Cannot save stored settings to " + temp + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    if (g_saveHook && !g_saveHook(temp)) return false;
    if (std::rename(temp.c_str(), path_.c_str()) != 0) {
        Debug::LogError("Cannot replace stored settings " + path_ + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    if (target.has_parent_path()) {
        const int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return true;
}

}  // namespace engine
