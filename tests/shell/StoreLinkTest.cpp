// Store links become the store's web page where the platform has no store app.
#include <gtest/gtest.h>

#include <string>

#include "shell/StoreLink.h"

namespace {

using engine::RuntimePlatform;
using Zelvo::Plus::StoreLinkFor;

// Runs StoreLinkFor over a table of links and platforms, with one settings object holding both web
// prefixes. The kind of link picks the prefix, not the platform: a market link on an iPhone still
// gets the Android page. Afterwards the Android prefix is cleared, and a market link must come
// back unchanged.
TEST(StoreLink, StoreLinksOpenTheWebPageUnlessTheirStoreAppIsThere) {
    Zelvo::Plus::AppSettings settings;
    settings.androidStorePrefix = "https://store.test/a?id=";
    settings.iosStorePrefix = "https://store.test/i/id";
    struct Case {
        const char* url;
        RuntimePlatform platform;
        std::string expected;
    };
    // In the second row the capital scheme still matches, and hl=de and #top are dropped, so just
    // com.zelvo.wibblo follows the prefix. An iOS id may stand in the path or the query; the iOS
    // prefix already ends in "id", so id=42 becomes i/id42.
    const Case cases[] = {
        {"market://details?id=com.zelvo.wibblo", RuntimePlatform::LinuxPlayer,
         "https://store.test/a?id=com.zelvo.wibblo"},
        {"MARKET://details?hl=de&id=com.zelvo.wibblo#top", RuntimePlatform::WebGLPlayer,
         "https://store.test/a?id=com.zelvo.wibblo"},
        {"market://details?id=com.zelvo.wibblo", RuntimePlatform::Android, "market://details?id=com.zelvo.wibblo"},
        {"market://details?id=com.zelvo.wibblo", RuntimePlatform::IPhonePlayer,
         "https://store.test/a?id=com.zelvo.wibblo"},
        {"itms-apps://apps.store.test/app/id1000000000", RuntimePlatform::Android, "https://store.test/i/id1000000000"},
        {"itms-apps://apps.store.test/app?id=42", RuntimePlatform::LinuxPlayer, "https://store.test/i/id42"},
        {"itms-apps://apps.store.test/app/id1000000000", RuntimePlatform::IPhonePlayer,
         "itms-apps://apps.store.test/app/id1000000000"},
        // Nothing readable to map, or an id that would change the address: left as it is.
        {"market://details", RuntimePlatform::LinuxPlayer, "market://details"},
        {"market://details?id=a%26b&x", RuntimePlatform::LinuxPlayer, "market://details?id=a%26b&x"},
        {"itms-apps://apps.store.test/app/id12x", RuntimePlatform::LinuxPlayer,
         "itms-apps://apps.store.test/app/id12x"},
        {"https://example.com/?id=1", RuntimePlatform::LinuxPlayer, "https://example.com/?id=1"},
    };
    // The url is printed on failure because EXPECT_EQ carries on with the next row.
    for (const Case& c : cases) EXPECT_EQ(StoreLinkFor(c.url, c.platform, settings), c.expected) << c.url;

    // Must follow the loop, whose rows need this prefix.
    settings.androidStorePrefix.clear();
    EXPECT_EQ(StoreLinkFor("market://details?id=x", RuntimePlatform::LinuxPlayer, settings), "market://details?id=x")
        << "no web page known";
}

}  // namespace
