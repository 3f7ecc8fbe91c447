#pragma once
// The panel of the player's own best scores (ScoreBook): one row per kept score with its day and,
// where its game is kept, a button to watch it again; or a line saying there is none yet. It takes
// its turn with the other panels.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "shell/WatchButton.h"

namespace Zelvo::Plus {

class ScoresPanel : public engine::MonoBehaviour {
public:
    static inline engine::Ref<ScoresPanel> instance;

    engine::Ref<engine::GameObject> panel;          // scene-set: hidden until shown
    std::vector<engine::Ref<engine::Text>> scores;  // scene-set: one per row, best first
    std::vector<engine::Ref<engine::Text>> dates;   // scene-set: the same rows' days
    engine::Ref<engine::GameObject> empty;          // scene-set: "No scores yet"
    std::vector<engine::Ref<WatchButton>> watch;    // scene-set: the same rows' watch buttons

    // Fills the rows from the stored scores and asks for the screen.
    void Show();
    void Hide();

    void Awake() override;
    void Start() override;  // the panel starts hidden
};

}  // namespace Zelvo::Plus
