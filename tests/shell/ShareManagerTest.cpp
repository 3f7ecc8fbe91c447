// ShareManager: the message in the current language with both store links, pictures, the toast.
#include <gtest/gtest.h>

#include <string>

#include "engine/backends/plugins_recording/RecordingShare.h"
#include "engine/plugins/Plugins.h"
#include "framework/localization/QELLocalization.h"
#include "framework/localization/R3.h"
#include "framework/ui/Toast.h"
#include "shell/AppSettings.h"
#include "shell/ShareManager.h"
#include "support/TestWorld.h"

namespace {

using Zelvo::Plus::ShareManager;

struct ShareScene {
    // The fields are pasted into the scene as raw JSON, so the argument must be a complete JSON
    // object; the default "{}" leaves the manager without a picture.
    explicit ShareScene(const std::string& fields = "{}") {
        tw.LoadSceneJson("Share", R"({"objects": [{"name": "Share", "components": [
            {"type": "Zelvo.Plus.ShareManager", "fields": )" +
                                      fields + "}]}]}");
        tw.Step();
        manager = engine::GameObject::Find("Share")->GetComponent<ShareManager>();
    }
    // The cast is to a reference, so any other share plugin raises std::bad_cast instead of giving
    // a null pointer.
    engine::RecordingShare& plugin() { return dynamic_cast<engine::RecordingShare&>(engine::Plugins::share()); }
    testing_support::TestWorld tw;
    ShareManager* manager = nullptr;
};

TEST(Share, TextIsTheMessageInTheCurrentLanguageThenBothStoreLinks) {
    ShareScene scene;
    ASSERT_TRUE(
        VeyraEngine::Localization::QELLocalization::ChangeLanguage(VeyraEngine::Localization::Language::German));
    const auto settings = Zelvo::Plus::AppSettings::Load();
    // Both settings must be filled, or the comparison below could pass with a link that lacks its
    // prefix or its id.
    ASSERT_FALSE(settings.androidStorePrefix.empty());
    ASSERT_FALSE(settings.iosStoreId.empty());
    // Read only after the language has changed, because the string is looked up in the language
    // current at that moment. The optional is dereferenced unchecked, so ShareMsg must exist.
    const std::string message =
        *static_cast<std::optional<std::string>>(VeyraEngine::Localization::R3::strings::ShareMsg);

    scene.manager->ShareString();
    ASSERT_EQ(scene.plugin().texts.size(), 1u);
    EXPECT_EQ(scene.plugin().texts[0], message + "  Google Play  " + settings.androidStorePrefix + settings.packageId +
                                           "  App Store  " + settings.iosStorePrefix + settings.iosStoreId);
    EXPECT_EQ(scene.plugin().callbacksGiven, 1) << "for the toast";
}

TEST(Share, APictureIsSharedOnlyWhenOneIsSet) {
    // The plugin is reached through the global Plugins::share(), so this scene's result is checked
    // before the second world is built.
    ShareScene without;
    without.manager->ShareImg();
    EXPECT_TRUE(without.plugin().pictures.empty());

    ShareScene with(R"({"image": "localization/flags/french_flag"})");
    ASSERT_TRUE(with.manager->image);
    with.manager->ShareImg();
    ASSERT_EQ(with.plugin().pictures.size(), 1u);
    // Compares addresses: the plugin must be handed the very picture the manager holds.
    EXPECT_EQ(with.plugin().pictures[0], with.manager->image.get());
    EXPECT_EQ(with.plugin().callbacksGiven, 1);
}

TEST(Share, AToastSaysWhereTheShareWentOnceItIsDone) {
    using engine::ShareOutcome;
    // One outcome reported by the plugin and the toast it should lead to. A place matters only
    // where the text names it, as in the second Saved case.
    struct Case {
        ShareOutcome outcome;
        std::string place;  // where the plugin says it went
        std::string toast;  // empty: none
    };
    const Case cases[] = {{ShareOutcome::Clipboard, "", "Copied to the clipboard"},
                          {ShareOutcome::Sheet, "", "Thanks for sharing!"},
                          {ShareOutcome::Saved, "", "Saved to a file"},
                          {ShareOutcome::Saved, "~/.local/share/wibblo/shared/share-2.txt",
                           "Saved to a file: ~/.local/share/wibblo/shared/share-2.txt"},
                          {ShareOutcome::Failed, "", "Could not share"},
                          {ShareOutcome::Cancelled, "", ""}};
    for (const Case& c : cases) {
        // A new world for each case, so that the toast of one outcome is not taken for that of the
        // next; the check before the step depends on it.
        ShareScene scene;
        ASSERT_TRUE(
            VeyraEngine::Localization::QELLocalization::ChangeLanguage(VeyraEngine::Localization::Language::English));
        scene.plugin().outcome = c.outcome;
        scene.plugin().place = c.place;
        scene.manager->ShareString();
        EXPECT_FALSE(VeyraEngine::Toast::IsVisible()) << "not before the share is done";
        // The outcome arrives with the next frame, so the toast may appear only after this step.
        scene.tw.Step();
        EXPECT_EQ(VeyraEngine::Toast::IsVisible(), !c.toast.empty()) << c.toast;
        // For a cancelled share the toast is not asked for its text, since none was shown.
        if (!c.toast.empty()) {
            EXPECT_EQ(VeyraEngine::Toast::Instance()->currentText(), c.toast);
        }
    }
}

}  // namespace
