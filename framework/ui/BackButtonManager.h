#pragma once
// Counts presses of the back key (Escape) within a repeating window of resetInterval seconds of
// game time and runs one installable action per press. The window starts at creation and
// restarts whenever it runs out; it is not anchored to the first press.
#include <functional>
#include <string>

#include "framework/core/Singleton.h"

namespace VeyraEngine {

class BackButtonManager : public DesignPatterns::Singleton<BackButtonManager> {
public:
    using ActionType = std::function<void()>;
    static constexpr std::string_view kExitPrompt = "Press again to Quit !";

    BackButtonManager() = default;
    BackButtonManager(const BackButtonManager& other);

    static int GetClickCount();
    // The window is not restarted.
    static void SetAction(ActionType action);
    // Press twice to quit; the first press shows kExitPrompt whatever `message` says. Restarts the window.
    static void SetActionExit(const std::string& message);
    // Press twice to load `level` (no delay); the first press shows `message`.
    static void SetActionLoadLevel(const std::string& level, const std::string& message);

    const ActionType& Action() const { return action; }
    void Action(ActionType value) { action = std::move(value); }
    // The game time at which the current window ends.
    float windowEnd() const { return time; }

protected:
    void Awake() override;
    // A press is counted and acted on before a window that ran out resets the count.
    void Update() override;
    // The fixed text box, while showText.
    void OnGUI() override;

private:
    static const bool registered_;
    void RestartWindow();

    bool showText = false;  // scene-set
    int backClickCount = 0;
    std::string text;  // scene-set
    float resetInterval = 5;
    float time = 0;
    ActionType action;
};

}  // namespace VeyraEngine
