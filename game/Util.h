#pragma once
// The score store, the game's own random numbers and the level reload.
#include <cstdint>

#include "engine/core/Random.h"

namespace Zelvo::Wibblo {

class Util {
public:
    Util() = delete;

    // minimum + (maximum - minimum) * u, u uniform in [0, 1).
    static double GetRandomNumber(double minimum, double maximum);
    static float GetRandomNumber(float minimum, float maximum);
    // From [min1, min2) or [max1, max2), each with even chance; always three draws, in that order.
    static float GetRandomNumber(float min1, float min2, float max1, float max2);

    // Stores the last score, raises the best score when beaten, and saves the settings.
    static void SetLastScore(int score);
    static int GetBestScore();
    static int GetLastScore();
    // Loads the scene now loaded again, by its build index.
    static void ReloadLevel();
    // True once after ReloadLevel: the level starting now follows a finished game.
    static bool TakeLevelReloaded();

    // Restarts the generator from a fixed seed (tests, replays); it is seeded from the clock otherwise.
    static void Seed(std::uint64_t seed);
    // The generator itself: a replay saves where it stands as a game starts and restores it.
    static engine::RandomGenerator& Generator() { return random(); }

private:
    static void SetBestScore(int score);
    static engine::RandomGenerator& random();
};

}  // namespace Zelvo::Wibblo
