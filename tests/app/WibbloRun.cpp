// Running the real binary headless in a scratch data folder and reading back what it wrote.
#include "WibbloRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace app_tests {

// The process id in the folder name keeps two test processes using the same `name` apart. Two live
// objects of one name within a process would share the folder.
WibbloRun::WibbloRun(const std::string& name)
    : dir_(std::filesystem::temp_directory_path() / ("wibblo_app_" + name + "_" + std::to_string(getpid()))) {
    // Files left by an earlier process with the same id must not pass for results of this one.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
}

WibbloRun::~WibbloRun() {
    std::error_code ec;
    // The overload with an error code does not throw on a failed removal; an exception leaving a
    // destructor would end the test program.
    std::filesystem::remove_all(dir_, ec);
}

std::string WibbloRun::WriteScript(const std::vector<nlohmann::json>& events, const std::string& name) const {
    std::ofstream out(file(name));
    for (const auto& e : events) out << e.dump() << '\n';
    return file(name).string();
}

RunResult WibbloRun::Run(const std::string& arguments, const std::string& stateName) const {
    RunResult result;
    const std::filesystem::path state = file(stateName);
    // A run that writes no state must not hand back the state of the run before it.
    std::filesystem::remove(state);
    // The device language comes from the locale: fix it, so the texts do not depend on the machine.
    const std::string command = "LANGUAGE= LC_ALL=en_US.UTF-8 LC_MESSAGES=en_US.UTF-8 LANG=en_US.UTF-8 '" +
                                std::string(WIBBLO_BINARY) + "' --headless --data-dir '" + dataDir().string() +
                                "' --state-out '" + state.string() + "' " + arguments;
    result = RunCommand(command);
    std::ifstream in(state);
    // With `false`, broken JSON gives a discarded value instead of an exception.
    if (in) result.state = nlohmann::json::parse(in, nullptr, false);
    return result;
}

RunResult WibbloRun::RunCommand(const std::string& command) {
    RunResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer;
    // `fread` returns 0 only once the pipe is closed or fails, so output of any length is gathered
    // before `pclose` waits for the shell.
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        result.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::vector<std::string> WibbloRun::Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<nlohmann::json> SweepScript(int frames) {
    std::vector<nlohmann::json> events = {{{"frame", 40}, {"type", "click"}, {"target", "StartButton"}}};
    for (int f = 60; f < 60 + frames; ++f) {
        // Seconds at 60 frames each: frame 60 has t = 0 and lands on x 270, y 681.4. The sines
        // keep x within 40 to 500 and y within 60 to 900.
        const double t = (f - 60) / 60.0;
        events.push_back({{"frame", f},
                          {"type", "mouse"},
                          {"x", std::round(2700 + 2300 * std::sin(t * 1.1)) / 10},
                          {"y", std::round(4800 + 4200 * std::sin(t * 0.7 + 0.5)) / 10}});
    }
    return events;
}

}  // namespace app_tests
