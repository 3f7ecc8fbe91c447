#pragma once
// Every wibblo option in one table: the parser, --help, the web page's query keys and the manual
// page all read it, so an option added here shows up in all of them.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace wibblo {

struct Options;

// The arguments after an option's name, for the option's parser to take its values from.
class OptionArguments {
public:
    OptionArguments(int argc, const char* const* argv, int next) : argc_(argc), argv_(argv), next_(next) {}
    // The next argument, or nullptr when the command line has ended.
    const char* Take() { return next_ < argc_ ? argv_[next_++] : nullptr; }
    int next() const { return next_; }

private:
    int argc_;
    const char* const* argv_;
    int next_;
};

struct OptionSpec {
    std::string_view name;      // written with "--" before it
    std::string_view alias;     // another spelling ("-h"), or empty
    std::string_view argument;  // what follows the name in --help ("N", "FILE", "N DIR"); empty for a flag
    // The --help text, wrapped for a terminal; lines after the first say their own indentation
    // beyond the text's column.
    std::string_view help;
    // The page's query string may give it (?name=value): only flags and numbers, never a path, so
    // that a link cannot point the game at files.
    bool fromQuery = false;
    // Reads the option's values from `rest` into `out`; an error names `written`, the spelling used.
    std::optional<std::string> (*parse)(std::string_view written, OptionArguments& rest, Options& out) = nullptr;
};

std::span<const OptionSpec> OptionTable();
// By the spelling on a command line ("--frames", "-h"), or nullptr.
const OptionSpec* FindOption(std::string_view written);

// The --help text.
const std::string& Usage();
// The options as the OPTIONS section of a manual page, in troff.
std::string OptionsAsTroff();
// The manual page wibblo(6): the introduction of --help as its description, then the options.
std::string ManualPage(std::string_view version);

}  // namespace wibblo
