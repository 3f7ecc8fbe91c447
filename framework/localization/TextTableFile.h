#pragma once
// One language's texts kept in their own JSON file: an object mapping each key to its text, in
// table order. The store's template names the file instead of listing the texts inline.
#include <string>
#include <vector>

#include "framework/core/StringKV.h"

namespace VeyraEngine::Localization {

// The entries in file order. Bad text is reported with `origin` and the place; entries that can
// be read are kept, the rest are skipped.
std::vector<StringKV> ReadTextTable(const std::string& json, const std::string& origin);

}  // namespace VeyraEngine::Localization
