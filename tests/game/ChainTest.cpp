// The chain: eating each kind, halving, the pulse, segments' lines, contacts only at the head.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "GameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace {

using game_test::GameScene;
using Zelvo::Wibblo::Circle;
using Zelvo::Wibblo::E_CircleType;

// Chains standing still end by a line through the head at the next pulse; tests of the chain's
// own rules switch the head's collider off.
void NoLineGameOver(GameScene& s) { s.head()._collider->enabled(false); }

// The cases run in one game, so the expected values are running totals: 2 points, then 2+1=3,
// 3+1=4 and 4+1=5, while the chain goes from the head alone to 2, 2, 2 and 3. Reordering or
// dropping a case changes the numbers of the ones after it.
TEST(Eating, EachKindAddsItsPointsAndJoinsOrIsUsedUp) {
    GameScene s;
    s.ClickStart();
    struct Case {
        E_CircleType kind;
        int points;
        // Counts the head too, so 2 means the head and one segment.
        std::size_t chain;
        const char* what;
    };
    const Case cases[] = {
        {E_CircleType::add_double_scroe, 2, 2, "two points, a segment"},
        {E_CircleType::add_scroe, 3, 2, "one point, used up"},
        {E_CircleType::remove_length, 4, 2, "a chain of 2 keeps its segment"},
        {E_CircleType::add_scroe_length, 5, 3, "one point, a segment"},
    };
    int hits = 0;
    for (const Case& c : cases) {
        // A circle that was not eaten would spoil each later total, hence the assert instead of an
        // expectation.
        ASSERT_TRUE(s.Eat(c.kind)) << c.what;
        ++hits;
        EXPECT_EQ(s.gm().point, c.points) << c.what;
        ASSERT_EQ(s.gm().listCirles.size(), c.chain) << c.what;
    }
    EXPECT_EQ(s.SoundsPlayed("hit"), hits);
    NoLineGameOver(s);
    s.RunFor(0.35);
    // New segments go to the end of the list, so index 1 holds the circle eaten in the first case
    // and index 2 the one from the last case.
    Circle& first = *s.gm().listCirles[1];
    EXPECT_TRUE(first.imFirstBody) << "joined right behind the head";
    EXPECT_FALSE(s.gm().listCirles[2]->imFirstBody);
    EXPECT_EQ(first.sr->color(), engine::Color::white()) << "a segment is plain white once faded in";
    EXPECT_TRUE(first.line->enabled());
    EXPECT_FALSE(first._collider) << "the head's contact removed its collider";
}

TEST(Eating, RemoveLengthHalvesChainsOfThreeOrMore) {
    struct Case {
        std::size_t before, after;
    };
    // From three up, half of the chain rounded down is cut: 5 loses 2 and keeps 3, 9 loses 4 and
    // keeps 5. Chains of 1 and 2 stay as they are, so the head is never left without its only
    // segment.
    const Case cases[] = {{1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 3}, {9, 5}};
    for (const Case& c : cases) {
        // A new game for each case, because the cut leaves a chain of another length behind.
        GameScene s;
        s.ClickStart();
        s.HoldStill();
        NoLineGameOver(s);
        // A Ref turns false when its circle is destroyed, so after the cut these tell which
        // segments are still alive without touching freed memory.
        std::vector<engine::Ref<Circle>> segments;
        for (std::size_t i = 1; i < c.before; ++i) segments.emplace_back(s.Join(E_CircleType::add_scroe_length));
        ASSERT_EQ(s.gm().listCirles.size(), c.before);
        // Read after the chain is built, since those joins score as well; the difference below is
        // then the one point of the removing circle alone.
        const int points = s.gm().point;
        s.Join(E_CircleType::remove_length);
        EXPECT_EQ(s.gm().point, points + 1) << "chain of " << c.before;
        ASSERT_EQ(s.gm().listCirles.size(), c.after) << "chain of " << c.before;
        EXPECT_EQ(s.gm().listCirles[0].get(), &s.head());
        // segments[i] stood at index i + 1 of the chain, as the head has index 0. With 5 cut to 3,
        // segments 0 and 1 must live and segments 2 and 3 must be gone.
        for (std::size_t i = 0; i < segments.size(); ++i)
            EXPECT_EQ(static_cast<bool>(segments[i]), i + 1 < c.after) << "the tail goes, chain of " << c.before;
    }
}

TEST(Chain, PulseMovesEverySegmentOneLinkFromTheHeadBack) {
    GameScene s;
    s.ClickStart();
    s.HoldStill();
    NoLineGameOver(s);
    Circle* segs[3];
    for (auto& seg : segs) seg = s.Join(E_CircleType::add_scroe_length);
    s.RunFor(1.0);
    // The running pulse and its tweens are both stopped before the circles are placed. A move
    // still under way would pull a segment off its starting point.
    s.gm().StopCoroutine("_Start");
    engine::Tweens::KillAll();
    const engine::Vector3 head = s.head().transform().position();
    // The heights differ from link to link, so a segment that went to the wrong leader's place
    // would show in y as well as in x.
    const engine::Vector3 at[3] = {head + engine::Vector3{1, 0, 0}, head + engine::Vector3{2, 0.5f, 0},
                                   head + engine::Vector3{3, -0.5f, 0}};
    for (int i = 0; i < 3; ++i) segs[i]->transform().position(at[i]);

    // A fresh start of the coroutine puts the beginning of a pulse at a known frame, which the
    // step counts below rely on.
    s.gm().StartCoroutine("_Start");
    s.Step(3);  // the head's turn, then the first segment's, then the second's
    EXPECT_NE(segs[0]->transform().position(), at[0]) << "the first segment is on its way";
    EXPECT_EQ(segs[2]->transform().position(), at[2]) << "the last has not started";
    // 24 frames after the restart the three staggered moves are over, and the next pulse has not
    // yet carried the segments further.
    s.Step(21);
    // Each segment takes the place its leader had before the pulse, not the leader's new one: the
    // third goes from (3, -0.5) to (2, 0.5), relative to the head, which stands still.
    const engine::Vector3 expected[3] = {head, at[0], at[1]};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(segs[i]->transform().position().x, expected[i].x, 1e-4) << "segment " << i + 1;
        EXPECT_NEAR(segs[i]->transform().position().y, expected[i].y, 1e-4) << "segment " << i + 1;
    }
}

// Unlike most chain tests this one leaves the head's collider on, because a line that was cast
// would have to hit it for the test to notice.
TEST(Chain, FirstSegmentDrawsItsLineButNeverCastsIt) {
    GameScene s;
    s.ClickStart();
    ASSERT_TRUE(s.Eat(E_CircleType::add_scroe_length));
    Circle& first = *s.gm().listCirles[1];
    ASSERT_TRUE(first.imFirstBody);
    // Nothing left to eat, so the chain stays head and one segment.
    for (Circle* loose : s.LooseCircles()) engine::DestroyImmediate(&loose->gameObject());
    // Its line always ends in the head; the game goes on while the head wanders.
    for (int i = 0; i < 120; ++i) {
        // The aim changes sides every 30 frames: frames 0 to 29 pull to x = -3, frames 30 to 59 to
        // x = 3, and so on for four legs.
        s.AimAt({3.0f * ((i / 30) % 2 ? 1 : -1), -2, 0});
        s.Step();
    }
    s.RunFor(1.0);
    EXPECT_EQ(s.SoundsPlayed("fail"), 0);
    // Point 1 is the leader's end of the line; point 0 lies at the segment itself.
    EXPECT_NEAR(first.line->GetPosition(1).x, s.head().transform().position().x, 0.5f)
        << "the line is drawn to the head";

    // The flag is the only thing changed between no fail and one fail, so it alone keeps the line
    // from being cast.
    first.imFirstBody = false;
    s.Step();
    EXPECT_EQ(s.SoundsPlayed("fail"), 1) << "a cast line through the head ends it";
}

TEST(Chain, SegmentWhoseLeaderWasRemovedStaysFrozenWithoutALine) {
    GameScene s;
    s.ClickStart();
    s.HoldStill();
    NoLineGameOver(s);
    for (int i = 0; i < 3; ++i) s.Join(E_CircleType::add_scroe_length);
    // A joins behind the tail, but the tail goes before A arrives.
    Circle* a = s.gm().InstantiateCircle();
    // The circles are set up by hand here instead of through Join, so that the test can act
    // between the activation of A and its arrival.
    a->SetInfo({engine::Color::white(), 1, E_CircleType::add_scroe_length});
    a->ActivateAsSnakePart();
    // Taken right after the activation, which picks the circle to follow. The assert below needs
    // this very leader to be cut, or the test would show nothing.
    const engine::Ref<Circle> leader = a->circleToFollow;
    Circle* cut = s.gm().InstantiateCircle();
    cut->SetInfo({engine::Color::white(), 1, E_CircleType::remove_length});
    cut->isOnSnake = true;
    // Adding the removing circle to the list halves the chain at once, with no frame in between,
    // so A is still on its way when its leader goes.
    s.gm().AddToList(*cut);
    ASSERT_FALSE(leader) << "the tail was removed";

    // A plain pointer could dangle if the game removed A during the run; the Ref can be asked.
    const engine::Ref<Circle> joined(a);
    s.RunFor(1.5);
    ASSERT_TRUE(joined);
    EXPECT_TRUE(joined->isOnSnake);
    EXPECT_FALSE(joined->circleToFollow);
    // Recorded only after 1.5 seconds, when the joining has run its course. The comparison is
    // exact, as a frozen circle may not drift at all.
    const engine::Vector3 frozen = joined->transform().position();
    s.RunFor(1.0);
    EXPECT_EQ(joined->transform().position(), frozen) << "the pulse does not move it";
}

TEST(Chain, LooseCircleOnALineIsIgnoredAndHidesACrossingBehindIt) {
    GameScene s;
    s.ClickStart();
    s.HoldStill();
    NoLineGameOver(s);
    Circle& first = *s.Join(E_CircleType::add_scroe_length);
    Circle& second = *s.Join(E_CircleType::add_scroe_length);
    // Switched off while the chain was built, on again now: a crossing counts only if the line can
    // hit the head.
    s.head()._collider->enabled(true);
    // Without this the pulse would move the segments away from where they are placed.
    s.gm().StopCoroutine("_Start");
    Circle& loose = *s.LooseCircles().front();
    const engine::Vector3 head = s.head().transform().position();
    // Offsets are from the head. The single step afterwards runs the line check on exactly this
    // layout.
    const auto place = [&](engine::Vector3 a, engine::Vector3 b, engine::Vector3 item) {
        first.transform().position(head + a);
        second.transform().position(head + b);
        loose.transform().position(head + item);
        s.Step();
    };
    // The second segment's line stands upright at x = 3 with the loose circle on its middle, well
    // away from the head.
    place({3, -2, 0}, {3, 2, 0}, {3, 0, 0});
    EXPECT_EQ(s.SoundsPlayed("fail"), 0) << "a loose circle on a line ends nothing";
    // The cast starts at the second segment, at x = 2. It reaches the loose circle's centre after
    // 0.8 and the head's only after 2, so the nearer one decides.
    place({-2, 0, 0}, {2, 0, 0}, {1.2f, 0, 0});
    EXPECT_EQ(s.SoundsPlayed("fail"), 0) << "the loose circle is hit first, the head is hidden";
    // The same line with the loose circle moved aside. This layout has to come last, because it
    // ends the game.
    place({-2, 0, 0}, {2, 0, 0}, {3, 3, 0});
    EXPECT_EQ(s.SoundsPlayed("fail"), 1) << "nothing in front of the head: the crossing counts";
}

TEST(Chain, OnlyTheHeadHearsContacts) {
    GameScene s;
    s.ClickStart();
    s.HoldStill();
    NoLineGameOver(s);
    Circle& segment = *s.Join(E_CircleType::add_scroe_length);
    s.RunFor(0.6);
    segment._collider->enabled(true);  // a segment that kept its collider, as an item
    // The wall sits on the segment while the head's collider is off, so a fail could come only
    // from the segment's own contact.
    s.Wall(segment.transform().position());
    s.Step(3);
    EXPECT_EQ(s.SoundsPlayed("fail"), 0);
    EXPECT_FALSE(s.Ended());
}

// The chain's pass draws every circle but the head; each circle is drawn once a frame, by the
// batch or by the render system, and a copied controller starts with nothing of its own.
TEST(Chain, EveryCircleIsDrawnOnceAndTheHeadAboveTheRest) {
    GameScene s;
    s.ClickStart();
    NoLineGameOver(s);
    ASSERT_NE(s.Join(E_CircleType::add_scroe_length), nullptr);
    ASSERT_NE(s.Join(E_CircleType::add_scroe_length), nullptr);
    s.Step(2);
    engine::World& world = s.tw.world();
    std::size_t sprites = 0;
    std::vector<engine::Vector2> centres;  // on screen: the UI draws discs too (rounded corners)
    world.activeComponents().ForEach<engine::SpriteRenderer>([&](engine::SpriteRenderer& r) {
        // Renderers that drew nothing in this frame have no disc to find and are left out of the
        // count.
        if (!r.drawn()) return;
        ++sprites;
        centres.push_back(s.ScreenOf(r.transform().position()));
        const bool onHead = &r.gameObject() == &s.head().gameObject();
        EXPECT_EQ(r.batched(), !onHead) << r.gameObject().name();
    });
    // Guards the counts below, which would also agree if hardly anything had been drawn.
    ASSERT_GE(sprites, 4u) << "the head, two segments and a loose circle";
    const engine::DrawList& list = world.GetSystem<engine::RenderSystem>().drawList();
    std::size_t discs = 0;
    const engine::Disc* last = nullptr;
    const auto isCircle = [&](const engine::Disc& d) {
        return std::any_of(centres.begin(), centres.end(), [&](engine::Vector2 p) {
            // The draw list's y grows upwards; the screen's downwards.
            const float h = static_cast<float>(engine::Screen::height());
            // Either direction of y is accepted: with a height of 1000, a circle at screen y 300
            // matches a disc at 300 or at 700. Half a pixel is the tolerance.
            return std::fabs(p.x - d.centre.x) < 0.5f &&
                   (std::fabs(p.y - d.centre.y) < 0.5f || std::fabs(h - p.y - d.centre.y) < 0.5f);
        });
    };
    // Commands and their discs are walked in drawing order, so the last match is the circle on
    // top.
    for (const engine::DrawCommand& c : list.commands())
        for (const engine::Disc& d : list.discsOf(c))
            if (isCircle(d)) {
                ++discs;
                last = &d;
            }
    // Equality catches both mistakes: a circle nobody drew makes the count too small, one drawn by
    // batch and render system alike makes it too large.
    EXPECT_EQ(discs, sprites);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->centre.x, s.ScreenOf(s.head().transform().position()).x) << "the head is drawn last";

    engine::GameObject* copy = engine::Instantiate(s.gm().gameObject());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetComponent<Zelvo::Wibblo::GameManager>(), nullptr) << "the controller copies";
    engine::Destroy(copy);
}

// The chain's pass keeps each segment's look between frames: whatever changes what a segment
// draws shows in the next frame, exactly as the segment's own renderers draw it.
TEST(Chain, SegmentsDrawAsTheirOwnRenderersAfterEveryChange) {
    GameScene s;
    s.ClickStart();
    NoLineGameOver(s);
    ASSERT_NE(s.Join(E_CircleType::add_scroe_length), nullptr);
    Circle* segment = s.Join(E_CircleType::add_scroe_length);
    ASSERT_NE(segment, nullptr);
    s.Step(40);  // past the fade and the growth
    engine::SpriteRenderer& sprite = *segment->sr;
    engine::LineRenderer& line = *segment->line;
    // If either renderer drew itself, the test would compare it with its own output and say
    // nothing about the pass.
    ASSERT_TRUE(sprite.batched() && line.batched());

    // Exact on purpose: the pass has to give the same values as the renderers, not similar ones.
    const auto same = [](engine::Color a, engine::Color b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    // What the segment's renderers draw by themselves, and whether this frame's list holds it.
    struct Drawn {
        std::vector<engine::Disc> discs;
        std::vector<engine::LineSegment> lines;
    };
    // Renders both components into a separate list with the current camera, going past the pass
    // and leaving the frame's list alone. It shows a change immediately, before any step.
    const auto own = [&] {
        engine::DrawList alone;
        alone.Begin(engine::Screen::width(), engine::Screen::height(), {});
        const engine::CameraView view = engine::Camera::main()->view();
        sprite.Render(alone, view);
        line.Render(alone, view);
        Drawn d;
        for (const engine::DrawCommand& c : alone.commands()) {
            for (const engine::Disc& disc : alone.discsOf(c)) d.discs.push_back(disc);
            for (const engine::LineSegment& l : alone.linesOf(c)) d.lines.push_back(l);
        }
        return d;
    };
    // Looks in the list of the last stepped frame. It only checks that what is wanted is there:
    // extra discs or lines go unnoticed, and an empty part of Drawn always passes.
    const auto inFrame = [&](const Drawn& d) {
        const engine::DrawList& list = s.tw.world().GetSystem<engine::RenderSystem>().drawList();
        const auto has = [&](const auto& wanted, auto drawn, auto equal) {
            return std::all_of(wanted.begin(), wanted.end(), [&](const auto& y) {
                return std::any_of(list.commands().begin(), list.commands().end(), [&](const engine::DrawCommand& c) {
                    // Kept in a local so that begin and end belong to the same run.
                    const auto run = drawn(c);
                    return std::any_of(run.begin(), run.end(), [&](const auto& x) { return equal(x, y); });
                });
            });
        };
        return has(
                   d.discs, [&](const engine::DrawCommand& c) { return list.discsOf(c); },
                   [&](const engine::Disc& x, const engine::Disc& y) {
                       return x.centre.x == y.centre.x && x.centre.y == y.centre.y && x.radius == y.radius &&
                              same(x.color, y.color);
                   }) &&
               has(
                   d.lines, [&](const engine::DrawCommand& c) { return list.linesOf(c); },
                   [&](const engine::LineSegment& x, const engine::LineSegment& y) {
                       return x.a.x == y.a.x && x.a.y == y.a.y && x.b.x == y.b.x && x.b.y == y.b.y &&
                              x.widthA == y.widthA && x.widthB == y.widthB && same(x.colorA, y.colorA) &&
                              same(x.colorB, y.colorB) && x.cap == y.cap;
                   });
    };
    const auto material = std::make_shared<engine::Material>();
    material->color({1, 0.5f, 0.5f, 0.9f});
    struct Change {
        // A plain function pointer, so the lambdas can capture nothing and get the material as an
        // argument. Where they hand it to a renderer, the deleter does nothing and ownership stays
        // with the shared pointer above.
        void (*apply)(engine::SpriteRenderer&, engine::LineRenderer&, engine::Material&);
        const char* what;
    };
    // The changes add up and their order matters: the material's colour can show only after the
    // sprite has been given that material. By the last entry the line uses it too.
    const Change changes[] = {
        {[](auto& sr, auto&, auto&) {
             sr.color({1, 0, 0, 1});
         },
         "the sprite's colour"},
        {[](auto& sr, auto&, auto&) {
             sr.transform().localScale({0.8f, 0.6f, 1});
         },
         "the circle's scale"},
        {[](auto& sr, auto&, auto& m) { sr.sharedMaterial(std::shared_ptr<engine::Material>(&m, [](auto*) {})); },
         "the sprite's material"},
        {[](auto&, auto&, auto& m) {
             m.color({0.5f, 1, 1, 0.7f});
         },
         "the material's colour"},
        {[](auto&, auto& l, auto&) { l.startWidth(0.3f); }, "the line's width"},
        {[](auto&, auto& l, auto&) {
             l.endColor({0, 0, 1, 1});
         },
         "the line's colour"},
        {[](auto&, auto& l, auto&) { l.numCapVertices(4); }, "the line's caps"},
        // Redrawn to the circles by the next check.
        {[](auto&, auto& l, auto&) {
             l.SetPosition(0, {5, 5, 0});
         },
         "the line's point, set by someone else"},
        {[](auto&, auto& l, auto& m) { l.sharedMaterial(std::shared_ptr<engine::Material>(&m, [](auto*) {})); },
         "the line's material"},
        {[](auto&, auto&, auto& m) {
             m.color({1, 1, 0.5f, 0.4f});
         },
         "the material's colour again"},
    };
    s.Step(1);
    ASSERT_TRUE(inFrame(own()));
    // Until the step, the list still holds the old look: the changed one must be missing and the
    // previous one present. One frame later the current look must be there.
    for (const Change& change : changes) {
        const Drawn before = own();
        change.apply(sprite, line, *material);
        const Drawn after = own();
        // One disc and one line. With fewer, the search would pass for the missing part without
        // looking at anything.
        ASSERT_EQ(after.discs.size() + after.lines.size(), 2u) << change.what;
        ASSERT_FALSE(inFrame(after)) << change.what << " changes nothing drawn";
        ASSERT_TRUE(inFrame(before)) << change.what;
        s.Step(1);
        // Asks the renderers again instead of reusing the earlier result, because the frame itself
        // may move the line, as it does after the foreign SetPosition.
        EXPECT_TRUE(inFrame(own())) << change.what;
    }
    // Off, a disc of a colour of its own is drawn by nobody.
    sprite.color({0.1f, 0.2f, 0.3f, 1});
    s.Step(1);
    const Drawn shown = own();
    ASSERT_TRUE(inFrame(shown));
    sprite.enabled(false);
    s.Step(1);
    // The line part is left empty, so only the disc is searched for; the line is still on and
    // still drawn.
    EXPECT_FALSE(inFrame({shown.discs, {}})) << "the sprite off";
    sprite.enabled(true);
    // Off and on again, changed meanwhile: drawn by the pass again as it is now.
    line.enabled(false);
    s.Step(1);
    // Changed while the line is off, after a frame without it, so a look kept from before would
    // show the old colour.
    line.startColor({0, 1, 0, 1});
    line.enabled(true);
    s.Step(1);
    EXPECT_TRUE(inFrame(own())) << "the line back on";
}

// No game is started, as the answers depend on the circle's kind alone. The value 7 gets the same
// answers as 2: one point and no effect on the length.
TEST(CircleKinds, QueriesForEveryKindAndAnUnknownValue) {
    GameScene s;
    Circle& c = *s.gm().InstantiateCircle();
    struct Case {
        int kind, score;
        bool updates, adds, removes;
    };
    const Case cases[] = {{0, 2, true, true, false},
                          {1, 1, true, true, false},
                          {2, 1, false, false, false},
                          {3, 1, true, false, true},
                          {7, 1, false, false, false}};
    for (const Case& k : cases) {
        c._circle_type = static_cast<E_CircleType>(k.kind);
        EXPECT_EQ(c.GetScore(), k.score) << k.kind;
        EXPECT_EQ(c.UpdateLength(), k.updates) << k.kind;
        EXPECT_EQ(c.IsAddLength(), k.adds) << k.kind;
        EXPECT_EQ(c.IsRemoveLength(), k.removes) << k.kind;
    }
}

}  // namespace
