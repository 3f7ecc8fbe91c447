/*
 * Looks up the title and the four reminder texts while the record is being constructed; the
 * world's system lookup then hands out that same record. The delays are plain member defaults and
 * need no lookup.
 */
#include "shell/NotificationConfig.h"

#include "engine/core/World.h"
#include "framework/localization/R3.h"

namespace Zelvo::Plus {

namespace {
using VeyraEngine::Localization::QELString;
using VeyraEngine::Localization::R3;

// A key that has no text gives an empty string, so the reminder still goes out, with that part
// blank.
std::string TextOf(const QELString& key) {
    const std::optional<std::string> text = key;
    return text.value_or("");
}
}  // namespace

const NotificationConfig& NotificationConfig::Get() { return engine::World::Current().GetSystem<NotificationConfig>(); }

NotificationConfig::NotificationConfig()
    : NoticeTitle(TextOf(R3::strings::NoticeTitle)),
      lift_full(TextOf(R3::strings::Notice01)),
      next_day_text(TextOf(R3::strings::Notice02)),
      day3_text(TextOf(R3::strings::Notice03)),
      day7_text(TextOf(R3::strings::Notice04)) {}

}  // namespace Zelvo::Plus
