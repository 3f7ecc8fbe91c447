// The command line: the input is the arguments, one per line.
#include <cstdint>
#include <string>
#include <vector>

#include "app/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments{"wibblo"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        // A line break ends an argument even when it is empty, so "a", two breaks and "b" give
        // three. Zero bytes are dropped because they would cut the C string short.
        if (c == '\n') arguments.push_back(std::move(current)), current.clear();
        else if (c != '\0') current += c;
    }
    arguments.push_back(current);
    std::vector<const char*> argv;
    // These pointers borrow from `arguments`, which must not change from here on.
    for (const std::string& a : arguments) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    wibblo::Options options;
    wibblo::ParseOptions(static_cast<int>(arguments.size()), argv.data(), options);
    return 0;
}
