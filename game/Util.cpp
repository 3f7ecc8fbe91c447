/*
 * Holds the state that outlives a level: the scores in the preferences, one random generator
 * shared by all the draws here, and a flag telling the next level that it follows a reload. Each
 * draw advances that generator, so adding or reordering draws changes what a fixed seed yields.
 */
#include "game/Util.h"

#include <chrono>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Zelvo::Wibblo {

namespace {
constexpr const char* kLastScoreKey = "_LASTSCORE";
constexpr const char* kBestScoreKey = "_BESTSCORE";
}  // namespace

engine::RandomGenerator& Util::random() {
    // Built on first use. Seed also passes through here, so the clock seed is set first and then
    // replaced.
    static engine::RandomGenerator generator(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}

void Util::Seed(std::uint64_t seed) { random().Seed(seed); }

double Util::GetRandomNumber(double minimum, double maximum) {
    return minimum + (maximum - minimum) * random().NextDouble();
}

float Util::GetRandomNumber(float minimum, float maximum) {
    // 24 bits: a float in [0, 1) that never rounds up to 1.
    const float u = static_cast<float>(random().NextU32() >> 8) * (1.0f / 16777216.0f);
    return minimum + (maximum - minimum) * u;
}

float Util::GetRandomNumber(float min1, float min2, float max1, float max2) {
    const float a = GetRandomNumber(min1, min2);
    const float b = GetRandomNumber(max1, max2);
    const float c = GetRandomNumber(0.0f, 100.0f);
    return c >= 50.0f ? b : a;
}

void Util::SetLastScore(int score) {
    engine::PlayerPrefs::SetInt(kLastScoreKey, score);
    // Runs before Save so that one write covers both scores.
    SetBestScore(score);
    engine::PlayerPrefs::Save();
}

void Util::SetBestScore(int score) {
    // A missing best score reads as 0, so a score of 0 is never stored as best, and a tie writes
    // nothing.
    if (GetBestScore() < score) engine::PlayerPrefs::SetInt(kBestScoreKey, score);
}

int Util::GetBestScore() { return engine::PlayerPrefs::GetInt(kBestScoreKey, 0); }
int Util::GetLastScore() { return engine::PlayerPrefs::GetInt(kLastScoreKey, 0); }

namespace {
bool g_levelReloaded = false;
}  // namespace

// Reading clears the flag, so a second call before the next reload gives false.
bool Util::TakeLevelReloaded() { return std::exchange(g_levelReloaded, false); }

void Util::ReloadLevel() {
    // Set before the load is requested, so the new level finds it.
    g_levelReloaded = true;
    const engine::Scene& scene = engine::SceneManager::GetActiveScene();
    // A scene outside the build list has no index; it reloads by name.
    if (scene.buildIndex() >= 0) engine::SceneManager::LoadScene(scene.buildIndex());
    else engine::SceneManager::LoadScene(scene.name());
}

}  // namespace Zelvo::Wibblo
