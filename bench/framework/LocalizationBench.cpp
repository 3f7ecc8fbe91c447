// Lookups in the shipped localization tables: a text by key, and a formatted score text.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "framework/localization/QELLocalization.h"
#include "framework/localization/R3.h"

namespace {

using VeyraEngine::Localization::Language;
using VeyraEngine::Localization::QELLocalization;
using VeyraEngine::Localization::R3;

// A world with the store made from the shipped template, in `language`.
class ShippedStore {
public:
    explicit ShippedStore(Language language) : world_(Config()) {
        ready_ = QELLocalization::LoadIfNotInScene() && QELLocalization::ChangeLanguage(language);
    }
    bool ready() const { return ready_; }

private:
    static engine::WorldConfig Config() {
        engine::Debug::SetConsoleOutput(false);
        engine::WorldConfig config;
        config.assetsDir = WIBBLO_ASSETS_DIR;
        return config;
    }
    engine::World world_;
    bool ready_ = false;
};

// Argument 0: a short text (BtnYes); 1: the longest one (TxtHelp), which no longer fits a small string.
void BM_TextLookup(benchmark::State& state) {
    ShippedStore store(Language::French);
    if (!store.ready()) return state.SkipWithError("the shipped store did not load");
    const char* key = state.range(0) == 0 ? "BtnYes" : "TxtHelp";
    for (auto _ : state) benchmark::DoNotOptimize(QELLocalization::GetValueOf(key));
    state.SetLabel(key);
}
BENCHMARK(BM_TextLookup)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

// The score label as the game sets it: TxtScoreNum formatted with the score.
void BM_FormattedLookup(benchmark::State& state) {
    ShippedStore store(Language::French);
    if (!store.ready()) return state.SkipWithError("the shipped store did not load");
    int score = 0;
    for (auto _ : state) benchmark::DoNotOptimize(R3::strings::TxtScoreNum.Format(++score));
}
BENCHMARK(BM_FormattedLookup)->Unit(benchmark::kNanosecond);

}  // namespace
