#pragma once
// What the app reads of the running game (autoplay, state file, game count): the controller, the
// phase it is in, the chain and the loose circles, in world units and screen pixels.
#include <vector>

#include "engine/math/Vector.h"

namespace engine {
class World;
}

namespace wibblo {

enum class GamePhase { Menu, Playing, Ending };
const char* PhaseName(GamePhase phase);

struct CircleView {
    engine::Vector2 world;
    engine::Vector2 screen;  // pixels, y down
    const char* type = "";   // the circle's kind, as the game names it
};

struct GameView {
    bool found = false;  // no game controller in the scene (a broken scene, or between loads)
    GamePhase phase = GamePhase::Menu;
    int point = 0;
    bool menuShowsScores = false;           // the menu's Last and Best have reached the stored scores
    engine::Vector2 head;                   // world units
    float headRadius = 0.5f;                // world units
    float fieldWidth = 0, fieldHeight = 0;  // the playfield the game measured, world units
    std::vector<CircleView> chain;          // head first
    std::vector<CircleView> loose;
};

GameView ProbeGame(engine::World& world);
// The same into `view`, whose lists keep their storage: probing every frame allocates nothing.
void ProbeGame(engine::World& world, GameView& view);

}  // namespace wibblo
