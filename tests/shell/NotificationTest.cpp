// Return reminders: eight scheduled in order in the first pause's language, cancelled on return.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/plugins_recording/RecordingNotifications.h"
#include "engine/plugins/Plugins.h"
#include "framework/localization/QELLocalization.h"
#include "framework/localization/R3.h"
#include "support/TestWorld.h"

namespace {

using VeyraEngine::Localization::Language;
using VeyraEngine::Localization::QELLocalization;
using VeyraEngine::Localization::R3;

// Sends the game to the background and back and checks the reminders recorded by the notification
// plugin. A pause schedules eight of them, and a return cancels those still waiting. Text resolves
// a key in the language current at the moment of the call, so expected texts have to be built
// while the wanted language is set. The component keeps the texts of its first pause for the rest
// of the run, and a new scene starts over.
std::string Text(const VeyraEngine::Localization::QELString& key) {
    return static_cast<std::optional<std::string>>(key).value_or("");
}

struct ReminderScene {
    ReminderScene() {
        tw.LoadSceneJson("Reminders",
                         R"({"objects": [{"name": "Shell", "components": [{"type": "Zelvo.Plus.Notification"}]}]})");
        tw.Step();
    }
    engine::RecordingNotifications& plugin() {
        return dynamic_cast<engine::RecordingNotifications&>(engine::Plugins::notifications());
    }
    testing_support::TestWorld tw;
};

struct Expected {
    double delay;
    std::string text;
};

// The eight reminders in the order they are sent, with the texts of the current language.
std::vector<Expected> EightReminders() {
    using S = R3::strings;
    // The names tell which text is meant, not when it is sent: day3 goes out after 259200 seconds,
    // which is three days, and again after 150000, which is 41 hours and 40 minutes. The list is
    // not sorted by delay; its order is that of the calls.
    const std::string day3 = Text(S::Notice03), day7 = Text(S::Notice04), life = Text(S::Notice01),
                      nextDay = Text(S::Notice02);
    return {{259200, day3}, {604800, day7}, {4500, life},  {86400, nextDay},
            {150000, day3}, {300000, day7}, {40000, life}, {20000, nextDay}};
}

void ExpectReminders(const std::vector<engine::NotificationRequest>& sent, const std::vector<Expected>& expected,
                     const std::string& title) {
    // Ends this helper when the counts differ, because the loop would otherwise read past the
    // shorter list.
    ASSERT_EQ(sent.size(), expected.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[i].delaySeconds, expected[i].delay);
        EXPECT_EQ(sent[i].text, expected[i].text);
        EXPECT_EQ(sent[i].title, title);
        EXPECT_EQ(sent[i].iconColor, (engine::Color{1.0f, 0.3f, 0.15f, 1.0f}));
        EXPECT_EQ(sent[i].smallIcon, engine::NotificationIcon::Bell);
        // A key without a text turns into an empty string on both sides and would compare as
        // equal, so emptiness is checked separately.
        EXPECT_FALSE(sent[i].text.empty());
    }
}

TEST(ReturnReminders, CreationCancelsAndAReturnWithinAMinuteLeavesNoneScheduled) {
    ReminderScene scene;
    EXPECT_EQ(scene.plugin().cancelAllCalls, 1);
    scene.tw.world().SetPaused(true);
    EXPECT_EQ(scene.plugin().scheduled.size(), 8u);
    EXPECT_TRUE(scene.tw.log().Contains("OnApplicationPause: True"));
    // The shortest delay is 20000 seconds, so after 30 seconds all eight are still waiting and the
    // return has to cancel them.
    scene.tw.RunForRealTime(30);
    scene.tw.world().SetPaused(false);
    EXPECT_TRUE(scene.plugin().scheduled.empty());
    // One cancel comes from the creation and one from the return; the pause itself does not
    // cancel.
    EXPECT_EQ(scene.plugin().cancelAllCalls, 2);
    EXPECT_TRUE(scene.tw.log().Contains("OnApplicationPause: False"));

    scene.tw.world().SetPaused(true);
    EXPECT_EQ(scene.plugin().scheduled.size(), 8u) << "each trip to the background schedules a fresh set";
}

TEST(ReturnReminders, EightInOrderInTheLanguageOfTheFirstPauseForTheWholeRun) {
    ReminderScene scene;
    ASSERT_TRUE(QELLocalization::ChangeLanguage(Language::French));
    // Built while French is active and kept for the second comparison, when the current language
    // is already German.
    const std::vector<Expected> french = EightReminders();
    const std::string frenchTitle = Text(R3::strings::NoticeTitle);
    scene.tw.world().SetPaused(true);
    ExpectReminders(scene.plugin().sent, french, frenchTitle);

    scene.tw.world().SetPaused(false);
    ASSERT_TRUE(QELLocalization::ChangeLanguage(Language::German));
    // If both languages had the same text, the last check could not tell whether the old texts
    // were kept.
    ASSERT_NE(EightReminders()[0].text, french[0].text);
    // Unlike the scheduled list, this record is not emptied by a cancel, so the second set of
    // eight would be added to the first.
    scene.plugin().sent.clear();
    scene.tw.world().SetPaused(true);
    ExpectReminders(scene.plugin().sent, french, frenchTitle);
}

TEST(ReturnReminders, ANewRunReadsTheTextsAgain) {
    {
        // The block ends the French world before the next one is created, so anything the second
        // run shows in German was read anew.
        ReminderScene french;
        ASSERT_TRUE(QELLocalization::ChangeLanguage(Language::French));
        french.tw.world().SetPaused(true);
    }
    ReminderScene german;
    ASSERT_TRUE(QELLocalization::ChangeLanguage(Language::German));
    german.tw.world().SetPaused(true);
    ExpectReminders(german.plugin().sent, EightReminders(), Text(R3::strings::NoticeTitle));
}

}  // namespace
