#pragma once
// A localized text by its key. Holds only the key: the text is looked up in the store's current
// language each time it is needed.
#include <optional>
#include <string>

#include "framework/localization/QELLocalization.h"

namespace VeyraEngine::Localization {

class QELString {
public:
    explicit QELString(std::string key) : key_(std::move(key)) {}

    const std::string& key() const { return key_; }

    // The key's text in the current language; none when it has none.
    operator std::optional<std::string>() const { return QELLocalization::GetValueOf(key_); }
    // The text with {0}, {1}... filled from the arguments; none when the text is absent or empty.
    template <class... Args>
    std::optional<std::string> Format(const Args&... arg) const {
        return QELLocalization::GetFormatedValueOf(key_, arg...);
    }

private:
    std::string key_;
};

}  // namespace VeyraEngine::Localization
