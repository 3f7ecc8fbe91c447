/*
 * Turns a path, a link or a link's fragment into a decoded replay, and puts the reason for a
 * failure into words. Both routes end in DecodeReplay, and a failure before that fills the same
 * DecodedReplay with a fault and a detail, so callers check one result. The player's text depends
 * on the fault alone, while the log text adds the detail.
 */
#include "app/ReplaySource.h"

#include <filesystem>

#include "engine/files/FileReader.h"
#include "framework/localization/QELLocalization.h"
#include "framework/localization/R3.h"

namespace wibblo {

DecodedReplay LoadReplay(const std::string& source) {
    std::error_code ec;
    // Text holding "replay=" is taken as a link even when a file has that name. With the
    // error_code overload a failed lookup counts as no file instead of throwing, so such text is
    // still tried as a link.
    if (source.find("replay=") == std::string::npos && std::filesystem::exists(source, ec)) {
        const engine::FileText file = engine::FileReader::Read(source, kMaxReplayBytes);
        if (!file.ok()) {
            DecodedReplay d;
            d.fault = file.status == engine::ReadStatus::TooLarge ? ReplayFault::TooLong : ReplayFault::Damaged;
            d.detail = "cannot read " + source + ": " + file.error;
            return d;
        }
        return DecodeReplay(file.text);
    }
    bool tooLong = false;
    // tooLong separates an oversized link from text that is neither a link nor a file, since both
    // come back without bytes.
    const auto bytes = ReplayBytesFromLink(source, &tooLong);
    if (!bytes) {
        DecodedReplay d;
        d.fault = tooLong ? ReplayFault::TooLong : ReplayFault::Damaged;
        d.detail = tooLong ? "the link is too long" : "no replay file or link " + source;
        return d;
    }
    return DecodeReplay(*bytes);
}

std::string FaultForPlayer(ReplayFault fault) {
    using VeyraEngine::Localization::QELLocalization;
    using Keys = VeyraEngine::Localization::R3::strings;
    switch (fault) {
        case ReplayFault::OtherRules:
            return QELLocalization::GetValueOf(Keys::TxtReplayOtherVersion.key())
                .value_or("This replay is from another version of the game");
        case ReplayFault::TooLong:
            return QELLocalization::GetValueOf(Keys::TxtReplayTooLong.key()).value_or("This replay link is too long");
        // None has no text of its own and falls through to the damaged one.
        case ReplayFault::None:
        case ReplayFault::Damaged:
            break;
    }
    return QELLocalization::GetValueOf(Keys::TxtReplayDamaged.key())
        .value_or("This replay is damaged and can't be played");
}

std::string DescribeFault(const DecodedReplay& d) {
    switch (d.fault) {
        case ReplayFault::None:
            return "a good replay";
        case ReplayFault::OtherRules:
            return "the replay is of another version of the game (" + d.detail + "; this one plays rules version " +
                   std::to_string(kRulesVersion) + ")";
        case ReplayFault::TooLong:
            return "the replay is too long to play (" + d.detail + ")";
        case ReplayFault::Damaged:
            break;
    }
    return "the replay is damaged and cannot be played (" + d.detail + ")";
}

}  // namespace wibblo
