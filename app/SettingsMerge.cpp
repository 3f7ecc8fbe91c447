#include "app/SettingsMerge.h"

#include "shell/ScoreBook.h"

namespace wibblo {

namespace {

// Both books' texts, whatever the stored type: a key of another type is left to `Changed`.
std::optional<engine::PrefValue> MergeScoreBook(const engine::PrefValue* base, const engine::PrefValue* mine,
                                                const engine::PrefValue* stored) {
    const auto text = [](const engine::PrefValue* v) { return v ? std::get_if<std::string>(v) : nullptr; };
    if (!text(mine) || (base && !text(base)) || (stored && !text(stored)))
        return engine::merge::Changed(base, mine, stored);
    return Zelvo::Plus::ScoreBook::Merge(base ? *text(base) : "", *text(mine), stored ? *text(stored) : "");
}

}  // namespace

// Every other key (the last score, languages, sound and music settings, the replay flag, the log
// switch, the current track) is a choice: the copy that changed it wins.
const engine::MergeRules& SettingsMergeRules() {
    static const engine::MergeRules rules = {
        // The best of every copy's games.
        {"_BESTSCORE", engine::merge::Highest()},
        // The player's ten best games: every copy's games, the best ten kept.
        {std::string(Zelvo::Plus::ScoreBook::kKey), MergeScoreBook},
        // Games finished: each copy counts its own, the total is what was played.
        {"Startstimes", engine::merge::Count()},
        // Rate-panel requests since it last showed: each copy's requests count; the copy that
        // showed the panel starts the count again. Above 3 the next request shows it.
        {"ShowRate", engine::merge::Count()},
        // Declined for good in any copy stays declined.
        {"AutoShowRate", engine::merge::Highest()},
        // The framework prompt's level count: summed like ShowRate; its -1 ("never again") holds.
        {"___NUM_OF_LEVEL_PLAYED___", engine::merge::Count(-1)},
    };
    return rules;
}

}  // namespace wibblo
