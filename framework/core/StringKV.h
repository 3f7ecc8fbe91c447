#pragma once
// A localized text under its key.
#include <string>

#include "framework/core/KeyValue.h"

namespace VeyraEngine {

class StringKV : public KeyValue<std::string> {
public:
    StringKV() = default;
    StringKV(std::string key, std::string value) : KeyValue(std::move(key), std::move(value)) {}
};

}  // namespace VeyraEngine
