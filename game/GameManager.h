#pragma once
// The game's controller, on the head: prepares the screen, starts a game from the start control,
// steers the head toward the finger, pulses the chain, spawns loose circles, applies each
// arriving circle's kind, and runs the game over that reloads the level.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ChainLines.h"
#include "game/Circle.h"

namespace Zelvo::Wibblo {

class GameManager : public engine::MonoBehaviour {
public:
    int Startstimes = 0;                                              // the stored game counter after the last report
    engine::Ref<Circle> circleTemplate;                               // scene-set: copied for every loose circle
    std::vector<engine::Ref<Circle>> listCirles;                      // the chain, head first
    engine::Vector3 mousePosition;                                    // world point the head steers toward
    std::vector<engine::Ref<engine::CanvasGroup>> menu_canvasGroups;  // scene-set
    std::vector<engine::Ref<engine::CanvasGroup>> instruction_canvasGroups;  // scene-set
    std::shared_ptr<engine::Material> spriteMaterial;                        // scene-set: shared by every circle sprite
    std::shared_ptr<engine::Material> lineMaterial;                          // scene-set: shared by every line
    engine::Ref<engine::Text> textScore;                                     // scene-set
    engine::Ref<engine::Text> textLastScore;                                 // scene-set
    engine::Ref<engine::Text> textBestScore;                                 // scene-set
    engine::Ref<engine::Text> textStart;                                     // scene-set: the start prompt
    engine::Ref<engine::Camera> cam;
    float height = 0;  // playfield, world units
    float width = 0;
    engine::Ref<engine::Rigidbody2D> rg;  // the head's body; its rotation shows the heading
    int point = 0;                        // score of the running game
    engine::Vector2 touchPos;             // last accepted pointer position, screen pixels

    // The stored replay flag ("_HAVE_VODEO_"); writing it saves the settings.
    bool haveVideo() const;
    void haveVideo(bool value);

    // The menu's Last and Best show the stored scores (their count-up after a game is over).
    bool ShowsStoredScores() const;

    // Bound to the start control; a second press within one level does nothing.
    void OnClickedStart();
    // Raised as a game starts, before its first draw: a replay takes where the generators stand
    // here, so that the game can be played again from this moment.
    engine::Event<> gameStarting;
    // The chain pulse: every segment one link forward, 0.01 s apart, then a 0.35 s rest.
    engine::FrameTask _Start();
    // Head steering, every frame.
    engine::FrameTask COUpdate();
    // The chain's lines, every frame after the steering (ChainLines.h); it runs on through the
    // ending.
    engine::FrameTask DOCheckLines();
    // A circle's line joins the pass from the next frame, or leaves it.
    void WatchLine(Circle& circle) { lines_.Watch(circle); }
    void UnwatchLine(Circle& circle) { lines_.Unwatch(circle); }
    void DOLookAt();
    // Spawns one loose circle on the playfield, at least 3 units from the head.
    Circle* InstantiateCircle();
    // A joining circle reached the tail. True when it was used up (and no longer exists).
    bool AddToList(Circle& circle);
    // Removes a circle for good, at once.
    void DestroyCircle(Circle* circle);
    Circle* GetLastFollow() const;
    void changeColor();
    void ShowAds();
    // Reports a finished game to analytics as "Start<n>", n counting every report on this device.
    void NewEvent();

    // The head touched something that is not a loose circle (`circleOther`: the circle run into).
    void GameOver(Circle* circleOther);
    // A segment's line crossed the head.
    void GameOver(engine::LineRenderer& line);

    void Awake() override;
    // Fills the score labels, and again after every change of language.
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    static constexpr float kSteering = 0.12f;       // share of the way to the target, per frame
    static constexpr float kTargetLift = 0.3f;      // the target sits this far above the finger
    static constexpr float kSpawnMargin = 0.5f;     // loose circles stay this far inside the edges
    static constexpr float kSpawnClearance = 3.0f;  // and this far from the head
    // Spawn draws before the farthest candidate is taken; reached only on a playfield too small
    // to hold a point 3 units from the head.
    static constexpr int kMaxSpawnDraws = 100;

private:
    void DOGameOver();
    void DOGameOver(engine::LineRenderer& line);
    // Steps of both endings up to the shake.
    void StopTheGame();
    void DOShakeGameOver(engine::Transform& t);
    void DOShakeGameOver(engine::Transform& t, engine::LineRenderer& line);
    // Shake done: the materials fade out, then the level reloads.
    void FadeOutAndReload();
    Circle* head() const;
    // The playfield follows the camera's view when that has changed (a resized window).
    void MeasurePlayfield();
    // Score, last and best score in the current language.
    void FillScoreLabels();
    // The menu's Last and Best: the stored scores, counted up from 0 when `countUp`.
    void ShowStoredScores(bool countUp);

    ChainLines lines_;
    bool mIsStarted = false;
    float mMeasuredSize = 0, mMeasuredAspect = 0;  // the camera view `height` and `width` are of
    int languageToken_ = 0;                        // the subscription to language changes, 0 when none
    int shownLast_ = 0, shownBest_ = 0;            // what the menu's labels show while they count up
};

}  // namespace Zelvo::Wibblo
