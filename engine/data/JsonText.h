#pragma once
// JSON read with one set of rules for every file the game loads: a syntax error, a number beyond
// what a double holds, or nesting deeper than kMaxJsonDepth is an error naming the line and column
// ("line 3, column 14: number overflow parsing '1e999'"), never an exception or a crash.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

inline constexpr int kMaxJsonDepth = 128;

// nullopt when `text` is one JSON document (then in `out`); else the error, and `out` is null.
std::optional<std::string> ParseJson(std::string_view text, nlohmann::json& out);
std::optional<std::string> ParseJson(std::string_view text, nlohmann::ordered_json& out);

// A document that must be one object, read entry by entry in file order with every occurrence of
// a key kept (a duplicate is the caller's to judge). nullopt when it is one; else the error.
using JsonEntries = std::vector<std::pair<std::string, nlohmann::json>>;
std::optional<std::string> ParseJsonEntries(std::string_view text, JsonEntries& out);

// "line 3, column 14" of a byte offset.
std::string TextPlace(std::string_view text, std::size_t offset);

}  // namespace engine
