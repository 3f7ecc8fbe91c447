/*
 * A store link is recognised by its scheme, its app id is pulled out and checked, and the id is
 * appended to the matching web prefix from the settings. OpenLink is the entry for callers and
 * supplies the running platform and settings; StoreLinkFor takes both as arguments and opens
 * nothing. Whenever a step fails, the link passes through unchanged.
 */
#include "shell/StoreLink.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/Application.h"

namespace Zelvo::Plus {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // The casts matter: tolower is undefined for negative char values.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// The value of query parameter `key`, or empty.
std::string_view QueryValue(std::string_view url, std::string_view key) {
    const auto query = url.find('?');
    if (query == std::string_view::npos) return {};
    std::string_view rest = url.substr(query + 1);
    rest = rest.substr(0, rest.find('#'));
    while (!rest.empty()) {
        const std::string_view pair = rest.substr(0, rest.find('&'));
        // The equals sign must follow the key directly, so "idx=5" does not match "id". The size
        // test keeps that index in range.
        if (pair.size() > key.size() && pair.substr(0, key.size()) == key && pair[key.size()] == '=')
            return pair.substr(key.size() + 1);
        // The last pair has no ampersand after it, so stepping one past it would overrun. In
        // "hl=en&id=com.a.b" the first round removes 6 characters and leaves "id=com.a.b".
        if (pair.size() == rest.size()) break;
        rest.remove_prefix(pair.size() + 1);
    }
    return {};
}

// The digits after the last "/id" of the path ("…/app/id1000000000"), or the "id" parameter.
std::string_view AppleId(std::string_view url) {
    // Cutting the query and fragment first keeps an "/id" inside a parameter from being taken for
    // the path's.
    const std::string_view path = url.substr(0, url.find_first_of("?#"));
    const auto at = path.rfind("/id");
    if (at != std::string_view::npos) return path.substr(at + 3);
    return QueryValue(url, "id");
}

// Ids go into another address: only the characters app ids are made of.
bool IsPackageId(std::string_view id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_';
    });
}
// Also turns away path leftovers: ".../id123/more" yields "123/more", which is no id.
bool IsDigits(std::string_view id) {
    return !id.empty() &&
           std::all_of(id.begin(), id.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

std::string StoreLinkFor(std::string_view url, engine::RuntimePlatform platform, const AppSettings& settings) {
    if (StartsWithNoCase(url, "market://") && platform != engine::RuntimePlatform::Android) {
        const std::string_view id = QueryValue(url, "id");
        // Without a usable id or prefix, control falls through to the unchanged link at the end.
        if (IsPackageId(id) && !settings.androidStorePrefix.empty())
            return settings.androidStorePrefix + std::string(id);
    }
    if (StartsWithNoCase(url, "itms-apps://") && platform != engine::RuntimePlatform::IPhonePlayer) {
        const std::string_view id = AppleId(url);
        if (IsDigits(id) && !settings.iosStorePrefix.empty()) return settings.iosStorePrefix + std::string(id);
    }
    return std::string(url);
}

bool OpenLink(std::string_view url) {
    const bool store = StartsWithNoCase(url, "market://") || StartsWithNoCase(url, "itms-apps://");
    // Other links skip loading the settings.
    if (!store) return engine::Application::OpenURL(url);
    return engine::Application::OpenURL(StoreLinkFor(url, engine::Application::platform(), AppSettings::Load()));
}

}  // namespace Zelvo::Plus
