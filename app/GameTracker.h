#pragma once
// Counts the finished games of a run: a game finishes when it goes from play to its ending, the
// moment the game stores its score. Optionally prints each game's score.
#include <vector>

#include "app/GameProbe.h"

namespace wibblo {

class GameTracker {
public:
    explicit GameTracker(bool printScores) : print_(printScores) {}
    // After every frame.
    void Update(const GameView& game);
    int finished() const { return static_cast<int>(scores_.size()); }
    const std::vector<int>& scores() const { return scores_; }
    GamePhase phase() const { return phase_; }
    long framesInPhase() const { return framesInPhase_; }

private:
    bool print_;
    GamePhase phase_ = GamePhase::Menu;
    long framesInPhase_ = 0;
    std::vector<int> scores_;
};

}  // namespace wibblo
