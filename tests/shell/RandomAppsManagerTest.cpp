// RandomAppsManager: the more-games panel's buttons, six a showing, fitted, opening store pages.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "shell/AppButton.h"
#include "shell/ChildGrid.h"
#include "shell/RandomAppsManager.h"
#include "support/TestWorld.h"

namespace {

using Zelvo::Plus::AppButton;
using Zelvo::Plus::RandomAppsManager;

// Builds the tab-separated app list: a header row, then one row per app, with CRLF line ends. The
// row's number runs through the id, the name and both links, so a test can work out the rest from
// an id: row 3 is "app3", "App 3" and an Android link ending in "id=3". The icon is the same in
// each row.
std::string AppList(int apps) {
    std::string text = "id\tname\ticon\tandroid\tios\r\n";
    for (int i = 0; i < apps; ++i) {
        const std::string n = std::to_string(i);
        text += "app" + n + "\tApp " + n + "\tapps/icons/blipple\thttps://store.example/a?id=" + n +
                "\thttps://store.example/i/" + n + "\r\n";
    }
    return text;
}

// The more-games panel built from code: the real button template over a list of `apps` apps.
struct AppsPanel {
    explicit AppsPanel(int apps) {
        // Seeded before the scene loads, because the manager already draws apps while it starts;
        // seeded later, the first showing could differ from run to run.
        engine::Random::InitState(2024);
        tw.world().AddScene("Apps", [this, apps](engine::World&) {
            auto* canvas = engine::GameObject::Create("Canvas");
            canvas->AddComponent<engine::Canvas>();
            panel = engine::GameObject::Create("Panel", &canvas->transform());
            auto* holder = engine::GameObject::Create("Holder", &panel->transform());
            // Undrawn buttons wait under the holder; while it is inactive they stay out of sight
            // there, whatever their own active flag says.
            holder->SetActive(false);
            auto* list = engine::GameObject::Create("List", &panel->transform());
            list->AddComponent<engine::RectTransform>()->sizeDelta({500, 620});  // as the game scene has it
            list->AddComponent<Zelvo::Plus::ChildGrid>();
            // The manager's fields are filled only after AddComponent has returned, so this set-up
            // relies on the manager not reading them before then.
            auto* m = panel->AddComponent<RandomAppsManager>();
            m->template_ = engine::Resources::LoadTemplate("templates/appbutton");
            m->holder = &holder->transform();
            m->gamelist = &list->transform();
            m->textAsset = std::make_shared<engine::TextAsset>(engine::TextAsset{"apps", AppList(apps)});
        });
        tw.world().LoadSceneNow("Apps");
    }
    RandomAppsManager& manager() { return *RandomAppsManager::Instance; }
    // Each child of the list must carry an AppButton, since the lookup is not checked for null.
    // The result is a set, so it is smaller than childCount() when an app is shown twice.
    std::set<std::string> Shown() {
        std::set<std::string> ids;
        for (engine::Transform* child : manager().gamelist->children())
            ids.insert(child->gameObject().GetComponent<AppButton>()->_info.id);
        return ids;
    }
    int LoggedDraws() {
        int n = 0;
        // With position 0, rfind matches only at the very start of a message; "random" further
        // along does not count.
        for (const auto& e : tw.log().entries()) n += e.message.rfind("random", 0) == 0;
        return n;
    }

    testing_support::TestWorld tw;
    engine::GameObject* panel = nullptr;
};

TEST(MoreGames, FirstShowingOfSixAppsPlacesAllSix) {
    AppsPanel p(6);
    EXPECT_EQ(p.manager().uiList.size(), 6u);
    EXPECT_EQ(p.Shown().size(), 6u);
    EXPECT_EQ(p.manager().holder->childCount(), 0);
    EXPECT_EQ(p.LoggedDraws(), 12) << "six draws at creation, six more on enable; the later ones find nothing";
}

// Six apps drawn at creation and six more on enable leave 8 of the 20 in the holder. Hiding the
// panel hands all twelve back, and from then on a showing has only the draws made on enable, so it
// holds six.
TEST(MoreGames, TwentyAppsShowTwelveFirstThenSixPerShowing) {
    AppsPanel p(20);
    EXPECT_EQ(p.manager().uiList.size(), 20u);
    EXPECT_EQ(p.manager().gamelist->childCount(), 12);
    EXPECT_EQ(p.Shown().size(), 12u) << "no app twice";
    EXPECT_EQ(p.manager().holder->childCount(), 8);

    p.panel->SetActive(false);
    EXPECT_EQ(p.manager().gamelist->childCount(), 0);
    EXPECT_EQ(p.manager().holder->childCount(), 20);

    std::set<std::set<std::string>> showings;
    for (int i = 0; i < 5; ++i) {
        p.panel->SetActive(true);
        EXPECT_EQ(p.Shown().size(), 6u);
        // Checked in every round to show that the number does not add up over the showings.
        EXPECT_EQ(p.manager().gamelistnum, 6);
        showings.insert(p.Shown());
        p.panel->SetActive(false);
    }
    EXPECT_GT(showings.size(), 1u) << "each showing draws again";
}

// The boxes overlap when they share more than an edge (a pixel of rounding allowed).
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    // Both axes must overlap by more than a pixel. If a spans x 0 to 100 and b starts at 99.5,
    // then 100.5 < 100 fails and they only touch; with b starting at 98, 99 < 100 holds and the y
    // axis decides.
    return a.x + 1 < b.xMax() && b.x + 1 < a.xMax() && a.y + 1 < b.yMax() && b.y + 1 < a.yMax();
}
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 && inner.xMax() <= outer.xMax() + 1 &&
           inner.yMax() <= outer.yMax() + 1;
}

TEST(MoreGames, TwelveAppsShrinkToFitTheListEachInItsOwnPlace) {
    AppsPanel p(20);
    // The grid needs a frame to place and size the buttons; the rectangles are read only after it.
    p.tw.Step();
    const engine::Rect list = p.manager().gamelist->GetComponent<engine::RectTransform>()->ScreenRect();
    std::vector<engine::Rect> cells;
    for (engine::Transform* child : p.manager().gamelist->children())
        cells.push_back(child->GetComponent<engine::RectTransform>()->ScreenRect());
    ASSERT_EQ(cells.size(), 12u);
    // At 170 high, four rows alone would take 680, more than the 620 given to the list.
    EXPECT_LT(cells[0].height, 170) << "four rows of full cells would not fit";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_TRUE(Inside(cells[i], list)) << "cell " << i;
        for (std::size_t j = i + 1; j < cells.size(); ++j)
            EXPECT_FALSE(Overlap(cells[i], cells[j])) << i << " and " << j;
    }
}

// The component gets its template, holder and list but no textAsset, so start-up has to cope with
// the missing list and still set Instance.
TEST(MoreGames, NoAppListMakesNoButtons) {
    testing_support::TestWorld tw;
    tw.LoadSceneJson("Empty", R"({"objects": [{"name": "Panel", "children": [{"name": "Holder", "id": "h"},
        {"name": "List", "id": "l"}], "components": [{"type": "Zelvo.Plus.RandomAppsManager",
        "fields": {"template": {"template": "templates/appbutton"}, "holder": {"ref": "h"}, "gamelist": {"ref": "l"}}}]}]})");
    EXPECT_TRUE(RandomAppsManager::Instance->uiList.empty());
    EXPECT_EQ(RandomAppsManager::Instance->gamelist->childCount(), 0);
}

TEST(MoreGames, TappingAButtonOpensItsStorePageWithTheCampaign) {
    AppsPanel p(6);
    p.tw.Step();
    auto& ui = p.tw.world().GetSystem<engine::UiSystem>();
    std::set<std::pair<float, float>> places;
    for (engine::Transform* child : p.manager().gamelist->children()) {
        const engine::Rect r = child->gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
        places.insert({r.x, r.y});
    }
    EXPECT_EQ(places.size(), 6u) << "the grid puts every shown button in its own place";

    // Which app sits second depends on the draws, so the expected name and link come from the
    // button's own id: "app3" without its first three letters gives "3".
    AppButton& second = *p.manager().gamelist->GetChild(1)->gameObject().GetComponent<AppButton>();
    ASSERT_TRUE(second.img->texture()) << "the icon picture is loaded";
    EXPECT_EQ(second.text->text(), "App " + second._info.id.substr(3));
    const engine::Rect r = second.gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
    ui.PointerDown({r.x + r.width / 2, r.y + r.height / 2});
    EXPECT_TRUE(ui.PointerUp({r.x + r.width / 2, r.y + r.height / 2}));
    ASSERT_EQ(p.tw.platform().openedUrls.size(), 1u);
    // The link opened is the Android one, also on the test's default platform. It already has a
    // query after "?", so the campaign is joined on with "&".
    EXPECT_EQ(p.tw.platform().openedUrls[0],
              "https://store.example/a?id=" + second._info.id.substr(3) + "&utm_source=rp_wibblo");
}

}  // namespace
