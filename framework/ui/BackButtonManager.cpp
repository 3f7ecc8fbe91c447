#include "framework/ui/BackButtonManager.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Register.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Application.h"
#include "engine/ui/GUI.h"
#include "framework/core/Veyra.h"
#include "framework/ui/Toast.h"

namespace VeyraEngine {

namespace {
// Instance is asked for only while a world exists, so callers must be ready for nullptr.
BackButtonManager* Manager() { return engine::World::HasCurrent() ? BackButtonManager::Instance() : nullptr; }
}  // namespace

const bool BackButtonManager::registered_ = engine::RegisterComponent<BackButtonManager, engine::MonoBehaviour>(
    "VeyraEngine.BackButtonManager", "VeyraEngine", [](auto& t) {
        t.Field("showText", &BackButtonManager::showText);
        t.Field("text", &BackButtonManager::text);
        t.Field("resetInterval", &BackButtonManager::resetInterval);
    });

BackButtonManager::BackButtonManager(const BackButtonManager& other)
    : Singleton(other), showText(other.showText), text(other.text), resetInterval(other.resetInterval) {}

void BackButtonManager::Awake() { RestartWindow(); }

void BackButtonManager::RestartWindow() { time = engine::Time::time() + resetInterval; }

void BackButtonManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        // Counted before the action runs, so the action sees the present press included: 1 on the
        // first, 2 on the second.
        ++backClickCount;
        if (action) {
            const ActionType run = action;  // the action may install another one
            run();
        }
    }
    // Windows follow each other whether or not a key was pressed. With an interval of 5, presses
    // at 4.8 and 5.3 seconds fall into different windows, and the second counts as a first press
    // again.
    if (engine::Time::time() > time) {
        backClickCount = 0;
        RestartWindow();
    }
}

void BackButtonManager::OnGUI() {
    if (!showText) return;
    // 200 x 30 points, 100 points above the bottom edge, in whole pixels.
    const auto pixels = [](float points) {
        return static_cast<int>(std::lround(engine::Screen::PointsToPixels(points)));
    };
    const int width = engine::Screen::width(), height = engine::Screen::height();
    engine::GUI::Box(engine::Rect{static_cast<float>(width / 2 - pixels(100)), static_cast<float>(height - pixels(100)),
                                  static_cast<float>(pixels(200)), static_cast<float>(pixels(30))},
                     text, *engine::GUI::skin().box);
}

int BackButtonManager::GetClickCount() {
    const BackButtonManager* manager = Manager();
    return manager ? manager->backClickCount : 0;
}

void BackButtonManager::SetAction(ActionType action) {
    // An empty action is allowed: presses are then counted, but nothing runs.
    if (BackButtonManager* manager = Manager()) manager->action = std::move(action);
}

void BackButtonManager::SetActionExit(const std::string&) {
    BackButtonManager* manager = Manager();
    if (!manager) return;
    // Captures nothing and asks for the count through the static function, so the action holds no
    // pointer to the manager.
    manager->action = [] {
        if (GetClickCount() < 2) {
            Toast::MakeText(std::string(kExitPrompt));
        } else {
            engine::Application::Quit();
        }
    };
    // Gives the coming presses a full interval, however much of the old window had passed.
    manager->RestartWindow();
}

void BackButtonManager::SetActionLoadLevel(const std::string& level, const std::string& message) {
    BackButtonManager* manager = Manager();
    if (!manager) return;
    // Both strings are captured by value, because the action runs long after the caller's
    // arguments are gone.
    manager->action = [level, message] {
        if (GetClickCount() < 2) {
            Toast::MakeText(message);
            return;
        }
        if (BackButtonManager* m = Manager()) {
            // Cleared before the load, so that a further press counts as a first one and shows the
            // message instead of loading again.
            m->backClickCount = 0;
            m->RestartWindow();
        }
        // Takes the message of the first press away before the level changes.
        Toast::Dispose();
        Veyra::LoadLevelAfterDelay(level, 0);
    };
}

}  // namespace VeyraEngine
