/*
 * Rewrites the plain --help text as a troff page by reading its layout. The text is split into
 * lines; those before "Options:" become the description, and those after it become entries, told
 * apart by how far each line is indented compared with the column where the current entry's text
 * began.
 */
#include "app/ManualPage.h"

#include <vector>

namespace wibblo {

namespace {
// The views point into `text`, which must outlive them. A final newline adds no empty line at the
// end.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::size_t Indent(std::string_view line) {
    const auto first = line.find_first_not_of(' ');
    return first == std::string_view::npos ? line.size() : first;
}

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Text safe for troff: backslashes and hyphens escaped, no line read as a request.
std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    // \& has no width: it only moves the dot or quote off the start of the line, where troff looks
    // for requests.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}
}  // namespace

std::string ManualPage(std::string_view usage, std::string_view version) {
    const auto lines = LinesOf(usage);
    std::string out = ".TH WIBBLO 6 \"\" \"Wibblo " + std::string(version) + "\" \"Games\"\n";
    out += ".SH NAME\nwibblo \\- one\\-finger casual game: steer a chain of circles\n";
    out += ".SH SYNOPSIS\n.B wibblo\n[\\fIoptions\\fR]\n.SH DESCRIPTION\n";
    std::size_t i = 0;
    while (i < lines.size() && Trim(lines[i]).rfind("usage:", 0) == 0) ++i;
    while (i < lines.size() && Trim(lines[i]).empty()) ++i;
    bool between = false;  // a blank line since the last text: a new paragraph if text follows
    for (; i < lines.size() && Trim(lines[i]) != "Options:"; ++i) {
        if (Trim(lines[i]).empty()) {
            between = true;
            continue;
        }
        // Written only once more text follows, so the blank line before "Options:" leaves no empty
        // paragraph.
        if (between) out += ".PP\n";
        between = false;
        out += Escape(Trim(lines[i])) + "\n";
    }
    out += ".SH OPTIONS\n";
    std::size_t column = 0;  // where the current entry's text starts
    bool literal = false;
    auto endLiteral = [&] {
        if (literal) out += ".fi\n";
        literal = false;
    };
    for (++i; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (Trim(line).empty()) continue;
        const std::size_t indent = Indent(line);
        // A dash alone does not start an entry: with the text at column 26, a wrapped line that
        // begins there with "--renderer)" has indent 26 and stays continuation text. Column 0
        // means no entry has been seen yet.
        if (line.substr(indent, 1) == "-" && (column == 0 || indent < column)) {
            endLiteral();
            // "--name ARGS" then at least two spaces, then the entry's text.
            const auto gap = line.find("  ", indent);
            const std::string_view name = line.substr(indent, gap == std::string_view::npos ? line.npos : gap - indent);
            out += ".TP\n.B " + Escape(name) + "\n";
            if (gap != std::string_view::npos) {
                column = line.find_first_not_of(' ', gap);
                if (column != std::string_view::npos) out += Escape(line.substr(column)) + "\n";
            }
            // With no text beside the name, the text column is taken as two past the dash, so 4
            // for a name at 2.
            if (column == std::string_view::npos || gap == std::string_view::npos) column = indent + 2;
        } else if (indent > column) {
            // .nf stops troff from joining the lines of an example, and cutting at `column` keeps
            // their extra indent.
            if (!literal) out += ".nf\n";
            literal = true;
            out += Escape(line.substr(column)) + "\n";
        } else {
            endLiteral();
            out += Escape(Trim(line)) + "\n";
        }
    }
    // An example may be the last thing in the text, and its .nf still needs closing.
    endLiteral();
    return out;
}

}  // namespace wibblo
