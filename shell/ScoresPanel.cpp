/*
 * Show copies the current book into the row widgets first and only then asks PanelQueue for the
 * screen, so a panel that has to wait opens with the scores of the moment it was asked for. Score,
 * date and watch button of a row are tied together by index alone.
 */
#include "shell/ScoresPanel.h"

#include "engine/core/WorldStatics.h"
#include "engine/data/Register.h"
#include "shell/PanelQueue.h"
#include "shell/ScoreBook.h"
#include "shell/SetShown.h"

namespace Zelvo::Plus {

// The published instance is the running world's: a watched replay's world has its own.
namespace {
const bool kPerWorld = engine::WorldStatics::Register(ScoresPanel::instance);
}  // namespace

namespace {
constexpr const char* kPanelName = "scores";

const bool registered =
    engine::RegisterComponent<ScoresPanel, engine::MonoBehaviour>("Zelvo.Plus.ScoresPanel", "Zelvo.Plus", [](auto& t) {
        t.Field("panel", &ScoresPanel::panel);
        t.Field("scores", &ScoresPanel::scores);
        t.Field("dates", &ScoresPanel::dates);
        t.Field("empty", &ScoresPanel::empty);
        t.Field("watch", &ScoresPanel::watch);
        t.Method("Show", &ScoresPanel::Show);
        t.Method("Hide", &ScoresPanel::Hide);
    });

// Empty text switches the label's object off, which is how unused rows disappear.
void Fill(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) {
        t->text(text);
        t->gameObject().SetActive(!text.empty());
    }
}
}  // namespace

void ScoresPanel::Awake() { instance = this; }

// Hides the object directly, without a word to the queue.
void ScoresPanel::Start() { SetShown(panel, false); }

void ScoresPanel::Show() {
    const std::vector<ScoreEntry> top = ScoreBook::Top();
    // With two scores kept, rows 0 and 1 read "1.  120" and "2.  80", say, and the later rows get
    // empty text. Each list is bounded by its own size, so their lengths may differ.
    for (std::size_t i = 0; i < scores.size(); ++i)
        Fill(scores[i], i < top.size() ? std::to_string(i + 1) + ".  " + std::to_string(top[i].score) : "");
    for (std::size_t i = 0; i < dates.size(); ++i) Fill(dates[i], i < top.size() ? top[i].date : "");
    for (std::size_t i = 0; i < watch.size(); ++i)
        if (WatchButton* button = watch[i].get()) button->Refresh(i < top.size());
    SetShown(empty, top.empty());
    // Asking again while the panel is up or waiting adds no second entry, but the rows above have
    // been refilled by then.
    PanelQueue::Current().Request(PanelQueue::ForObject(
        kPanelName, panel.get(), *this, [this] { SetShown(panel, true); }, [this] { Hide(); }));
}

void ScoresPanel::Hide() {
    SetShown(panel, false);
    // The panel must be off by now, since this call opens the next one.
    PanelQueue::Current().Closed(kPanelName);
}

}  // namespace Zelvo::Plus
