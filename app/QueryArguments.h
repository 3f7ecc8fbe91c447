#pragma once
// The web page's query string as wibblo command-line arguments, so that a link such as
// ?seed=7&fixed=1&autoplay=1&games=3 runs the same game as the same options on the desktop.
#include <string>
#include <string_view>
#include <vector>

namespace wibblo {

struct QueryArguments {
    std::vector<std::string> arguments;  // e.g. "--seed", "7", "--autoplay"
    std::vector<std::string> ignored;    // keys that are no option of the page (analytics tags and such)
};

// `query` with or without its leading '?'. The keys are the names of the options the option table
// lets the page take (OptionSpec::fromQuery). Flags are on unless their value is 0, false, no or
// off; the others pass their value on for the option parser to check.
QueryArguments ArgumentsFromQuery(std::string_view query);

}  // namespace wibblo
