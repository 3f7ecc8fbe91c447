#pragma once
// The manual page wibblo(6), made from the text --help prints, so that the two never disagree.
#include <string>
#include <string_view>

namespace wibblo {

// `usage` as troff: its first paragraph after the usage line is the description, and each
// "  --option ARGS   text" entry under "Options:" (with its indented continuation lines) an entry
// of OPTIONS; lines indented deeper than the entry's text are kept as they stand (examples).
std::string ManualPage(std::string_view usage, std::string_view version);

}  // namespace wibblo
