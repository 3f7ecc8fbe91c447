/*
 * Gives each localization key used in code a named member, so callers don't repeat raw strings. A
 * text member is a QELString that holds just its key: converting it to an optional string, or
 * calling Format on it, looks the key up in the language current at that moment. Clips and sprites
 * are reached through functions instead. A key appears both in its group's Names list and as a
 * member, so adding, renaming or removing one means changing both places.
 */
#pragma once
// The keys the code uses: texts by QELString, and the audio clips and sprites looked up by name.
// Each table's Names lists its keys in table order.
#include <memory>
#include <string_view>

#include "framework/localization/QELString.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

namespace VeyraEngine::Localization {

struct R3 {
    struct strings {
        // Comma-separated, without spaces. Adjacent literals are joined exactly as written, so
        // every piece but the last must end in a comma: without the one after BtnStart the list
        // would hold a single key BtnStartTxtLanguage. The order differs from that of the members
        // below: TxtReplayDamaged follows TxtAd here but BtnReplay there.
        static constexpr std::string_view Names =
            "NoticeTitle,Notice01,Notice02,Notice03,Notice04,BtnClose,BtnLater,RateUsTxt,BtnYes,BtnNever,BtnStart,"
            "TxtLanguage,AppName,TxtScoreNum,TxtLastNum,TxtBestNum,TxtHelp,TxtStartWords,ShareMsg,"
            "TxtNewBest,TxtCopied,TxtShared,TxtShareSaved,TxtShareFailed,TxtBestScores,TxtNoScores,TxtScoresNotKept,"
            "BtnReplay,TxtMoreGames,BtnFollow,BtnNews,BtnWebsite,TxtMoreGamesFrom,TxtFreeToPlay,BtnGet,"
            "TxtTapToContinue,"
            "TxtAd,TxtReplayDamaged,TxtReplayOtherVersion,TxtReplayTooLong,BtnWatch,TxtReplayMark";

        // Being inline, each member is one object shared by all files that include this header.
        // The literal is the key looked up, so a misspelling still compiles and shows only at run
        // time.
        static inline const QELString NoticeTitle{"NoticeTitle"};
        static inline const QELString Notice01{"Notice01"};
        static inline const QELString Notice02{"Notice02"};
        static inline const QELString Notice03{"Notice03"};
        static inline const QELString Notice04{"Notice04"};
        static inline const QELString BtnClose{"BtnClose"};
        static inline const QELString BtnLater{"BtnLater"};
        static inline const QELString RateUsTxt{"RateUsTxt"};
        static inline const QELString BtnYes{"BtnYes"};
        static inline const QELString BtnNever{"BtnNever"};
        static inline const QELString BtnStart{"BtnStart"};
        static inline const QELString TxtLanguage{"TxtLanguage"};
        static inline const QELString AppName{"AppName"};
        static inline const QELString TxtScoreNum{"TxtScoreNum"};
        static inline const QELString TxtLastNum{"TxtLastNum"};
        static inline const QELString TxtBestNum{"TxtBestNum"};
        static inline const QELString TxtHelp{"TxtHelp"};
        static inline const QELString TxtStartWords{"TxtStartWords"};
        static inline const QELString ShareMsg{"ShareMsg"};
        static inline const QELString TxtNewBest{"TxtNewBest"};
        static inline const QELString TxtCopied{"TxtCopied"};
        static inline const QELString TxtShared{"TxtShared"};
        static inline const QELString TxtShareSaved{"TxtShareSaved"};
        static inline const QELString TxtShareFailed{"TxtShareFailed"};
        static inline const QELString TxtBestScores{"TxtBestScores"};
        static inline const QELString TxtNoScores{"TxtNoScores"};
        static inline const QELString TxtScoresNotKept{"TxtScoresNotKept"};
        static inline const QELString BtnReplay{"BtnReplay"};
        static inline const QELString TxtReplayDamaged{"TxtReplayDamaged"};
        static inline const QELString TxtReplayOtherVersion{"TxtReplayOtherVersion"};
        static inline const QELString TxtReplayTooLong{"TxtReplayTooLong"};
        static inline const QELString BtnWatch{"BtnWatch"};
        static inline const QELString TxtReplayMark{"TxtReplayMark"};
        static inline const QELString TxtMoreGames{"TxtMoreGames"};
        static inline const QELString BtnFollow{"BtnFollow"};
        static inline const QELString BtnNews{"BtnNews"};
        static inline const QELString BtnWebsite{"BtnWebsite"};
        static inline const QELString TxtMoreGamesFrom{"TxtMoreGamesFrom"};
        static inline const QELString TxtFreeToPlay{"TxtFreeToPlay"};
        static inline const QELString BtnGet{"BtnGet"};
        static inline const QELString TxtTapToContinue{"TxtTapToContinue"};
        static inline const QELString TxtAd{"TxtAd"};
    };

    struct audios {
        static constexpr std::string_view Names = "Hello";
        // A function rather than a stored object: a shared_ptr kept here would stay bound to one
        // clip, while a QELString can be kept because it looks its text up at each use.
        static std::shared_ptr<engine::AudioClip> Hello();
    };

    struct sprites {
        static constexpr std::string_view Names = "LocalizedSprite";
        static std::shared_ptr<engine::Sprite> LocalizedSprite();
    };
};

}  // namespace VeyraEngine::Localization
