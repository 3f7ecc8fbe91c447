#pragma once
// The bench option --chain N: the game starts at once with a chain of N segments that no line
// ends, and a finger circles the field, so that frame times with long chains can be measured
// where no test harness reaches into the game (the web page).
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {
class World;
}

namespace wibblo {

class BenchChain {
public:
    explicit BenchChain(int segments) : segments_(segments) {}

    // This frame's input: nothing until the game is grown, then the finger circling the middle
    // of a width x height screen.
    std::vector<engine::InputEvent> EventsFor(engine::World& world, int width, int height);

private:
    bool Grow();

    int segments_;
    bool grown_ = false;
    long frame_ = 0;
};

}  // namespace wibblo
