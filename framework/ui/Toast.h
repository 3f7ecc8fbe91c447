#pragma once
// One line of text in a box at one of nine screen positions for a number of seconds of game
// time, drawn by the immediate-mode pass. A newer toast replaces an earlier one at once, but the
// earlier one's hide step still runs when it comes due. Its type and box are in points, so it reads
// the same at any density; it keeps clear of the screen's edges and of a bar of buttons along the
// edge it sits at.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "framework/core/Singleton.h"

namespace engine {
struct GUIStyle;
}

namespace VeyraEngine {

class Toast : public DesignPatterns::Singleton<Toast> {
public:
    enum class Position : int {
        TopLeft = 0,
        TopRight = 1,
        TopCenter = 2,
        BottomLeft = 3,
        BottomRight = 4,
        BottomCenter = 5,
        Center = 6,
        CenterLeft = 7,
        CenterRight = 8,
    };
    static constexpr float LENGHT_SHORT = 3.0f;
    static constexpr float LENGHT_LONG = 5.0f;

    Toast() = default;
    Toast(const Toast& other) : Singleton(other) {}

    static void MakeText(const std::string& text);
    static void MakeText(const std::string& text, float duration);
    static void MakeText(const std::string& text, Position position);
    static void MakeText(const std::string& text, float duration, Position position);
    // Hides the toast at once (the text stays).
    static void Dispose();
    static bool IsVisible();
    // Unset: on the first draw the skin's shared box style itself is set up and used.
    static std::shared_ptr<engine::GUIStyle> Style();
    static void Style(std::shared_ptr<engine::GUIStyle> style);

    // The box of the current toast (screen pixels, y down), as last drawn.
    engine::Rect box() const { return position; }
    const std::string& currentText() const { return text; }

    // The box's place on a W x H area for a w x h box; W/2 and H/2 are halved in whole pixels. The
    // toast's area is the screen less its margins.
    static engine::Rect Place(Position where, int screenWidth, int screenHeight, float w, float h);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnGUI() override;

private:
    static const bool registered_;

    Position _Position = Position::BottomCenter;
    engine::Rect position;
    std::string text;
    bool show = false;
    std::shared_ptr<engine::GUIStyle> style;
    engine::Event<>::Token mSceneChangedToken = 0;
};

}  // namespace VeyraEngine
