// The components that follow the store's language: texts, sprites, audio.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backends/audio_recording/RecordingAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedAudio.h"
#include "framework/localization/LocalizedSprite.h"
#include "framework/localization/LocalizedString.h"
#include "tests/framework/localization/LocalizationFixture.h"

namespace VeyraEngine::Localization {
namespace {

using testing::MakeLanguage;
using testing::PlaceStore;

// Attaches both kinds of widget, so `type` alone decides which one the component picks up. Key and
// type are set right after adding the component, and callers must step the world afterwards for it
// to start with them.
LocalizedString* AddText(const std::string& name, const std::string& key, TextComponentType type) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<engine::Text>();
    go->AddComponent<engine::TextMesh>();
    auto* text = go->AddComponent<LocalizedString>();
    text->key = key;
    text->type = type;
    return text;
}

// Tells whether the component is in the shared list of texts to refresh on a language change.
bool Registered(const LocalizedString* component) {
    const auto& all = LocalizedString::LocalizedStrings;
    return std::find(all.begin(), all.end(), component) != all.end();
}

// A world with a store of two languages. Only English has a sprite and a clip, so a change to
// French also exercises a missing sprite. The world is the first member because the store is
// placed in its active scene by the constructor body, after all members exist.
class WithStore : public ::testing::Test {
protected:
    WithStore() {
        LocalizedLanguage english = MakeLanguage(Language::English, {{"Notice01", "Come back"}});
        english.SetSprite("LocalizedSprite", englishSprite);
        english.SetAudio("Hello", hello);
        PlaceStore({english, MakeLanguage(Language::French, {{"Notice01", "Reviens"}})});
    }

    testing_support::TestWorld world;
    std::shared_ptr<engine::Sprite> englishSprite = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::AudioClip> hello = engine::AudioClip::Create("hello", 4410, 1, 44100);
};

TEST_F(WithStore, ATextGetsItsFirstTextOnceTheStoreIsReadyAndFollowsChanges) {
    LocalizedString* text = AddText("Label", "Notice01", TextComponentType::TextMesh);
    world.Step(2);
    ASSERT_TRUE(text->textMesh);
    // The component found its own widget by type, so the other reference stays unset even though a
    // Text is attached.
    EXPECT_FALSE(text->label);
    EXPECT_EQ(text->textMesh->text(), "Come back");
    EXPECT_EQ(text->GetComponent<engine::Text>()->text(), "");  // not its type
    EXPECT_TRUE(Registered(text));

    // No step follows the change, so the new text must be written during the call itself.
    ASSERT_TRUE(QELLocalization::ChangeLanguage(Language::French));
    EXPECT_EQ(text->textMesh->text(), "Reviens");
}

TEST_F(WithStore, BothWidgetsAreRefreshedWhenPresentAndAMissingKeyGivesEmptyText) {
    LocalizedString* text = AddText("Label", "Notice01", TextComponentType::Text);
    // The type makes the component find the Text by itself; the TextMesh is given by hand.
    // Refreshing goes by which references are set, not by type, so both receive the text.
    text->textMesh = text->GetComponent<engine::TextMesh>();
    world.Step(2);
    EXPECT_EQ(text->label->text(), "Come back");
    EXPECT_EQ(text->textMesh->text(), "Come back");

    text->key = "Missing";
    // English is already the current language, yet the call succeeds and refreshes again. That is
    // how the changed key takes effect, and its missing entry replaces the old text with an empty
    // one.
    ASSERT_TRUE(QELLocalization::ChangeLanguage(Language::English));
    EXPECT_EQ(text->label->text(), "");
}

// A panel shown mid-frame is drawn that frame: its texts and pictures must be there already.
TEST_F(WithStore, AHiddenPanelHasItsTextAndPictureTheMomentItIsShown) {
    // The panel starts inactive, so its text and picture have not been filled in when the store
    // becomes ready.
    ASSERT_TRUE(world.LoadSceneJson("Menu", R"({"objects": [{"name": "Root", "children": [
        {"name": "Panel", "active": false, "children": [
            {"name": "Message", "components": [{"type": "engine.Text"},
                {"type": "VeyraEngine.Localization.LocalizedString", "fields": {"type": 0, "key": "Notice01"}}]},
            {"name": "Picture", "components": [{"type": "engine.Image"},
                {"type": "VeyraEngine.Localization.LocalizedSprite", "fields": {"type": 0, "key": "LocalizedSprite"}}]}
        ]}]}]})"));
    ASSERT_TRUE(QELLocalization::LoadIfNotInScene());
    world.Step(2);
    ASSERT_TRUE(QELLocalization::IsInitialized());
    engine::GameObject* root = engine::GameObject::Find("Root");
    ASSERT_NE(root, nullptr);
    engine::GameObject* panel = &root->transform().Find("Panel")->gameObject();
    auto* label = panel->transform().Find("Message")->gameObject().GetComponent<engine::Text>();
    auto* image = panel->transform().Find("Picture")->gameObject().GetComponent<engine::Image>();
    // Still empty after two steps with a ready store, which shows that the text checked below
    // comes from the activation.
    EXPECT_EQ(label->text(), "");

    // No step runs between this call and the checks. Filling the widgets in a later update would
    // leave the panel blank for its first frame.
    panel->SetActive(true);
    EXPECT_EQ(label->text(), "Come back");
    EXPECT_EQ(image->sprite(), englishSprite);
    // Started as before: registered, and following the language.
    world.Step(3);
    // Being filled early must not keep the component from registering later, or it would miss this
    // change.
    ASSERT_TRUE(QELLocalization::ChangeLanguage(Language::French));
    EXPECT_EQ(label->text(), "Reviens");
}

TEST_F(WithStore, AComponentWithoutItsWidgetStaysUnregistered) {
    engine::GameObject* go = engine::GameObject::Create("Bare");
    // The object has neither Text nor TextMesh. With nothing to write to, the component stays out
    // of the list and language changes pass it by.
    auto* text = go->AddComponent<LocalizedString>();
    text->key = "Notice01";
    world.Step(2);
    EXPECT_FALSE(text->label);
    EXPECT_FALSE(Registered(text));
}

TEST_F(WithStore, DestroyedComponentsAreNeverReached) {
    LocalizedString* gone = AddText("Gone", "Notice01", TextComponentType::Text);
    LocalizedString* kept = AddText("Kept", "Notice01", TextComponentType::Text);
    world.Step(2);
    // Destroys at once, with no step before the language change, so the refresh would run into a
    // leftover entry. `gone` dangles from here on, which is why the checks use `kept` alone.
    engine::DestroyImmediate(&gone->gameObject());
    ASSERT_TRUE(QELLocalization::ChangeLanguage(Language::French));
    EXPECT_EQ(kept->label->text(), "Reviens");
    EXPECT_TRUE(Registered(kept));
}

TEST_F(WithStore, ASceneLoadLeavesTheKeptStoreAndDropsTheOldScenesComponents) {
    ASSERT_TRUE(world.LoadSceneJson("Menu", R"({"objects": [{"name": "Label", "components": [
        {"type": "engine.Text"},
        {"type": "VeyraEngine.Localization.LocalizedString", "fields": {"type": 0, "key": "Notice01"}}]}]})"));
    world.Step(2);
    auto* label = engine::GameObject::Find("Label")->GetComponent<engine::Text>();
    EXPECT_EQ(label->text(), "Come back");

    // Loading the empty scene destroys the label, so the pointer above must not be used again. The
    // change still succeeds because the store is kept across loads, and the refresh must not reach
    // the old scene's component.
    ASSERT_TRUE(world.LoadSceneJson("Game", R"({"objects": []})"));
    EXPECT_TRUE(QELLocalization::ChangeLanguage(Language::French));
    EXPECT_EQ(QELLocalization::GetValueOf("Notice01"), "Reviens");
}

TEST_F(WithStore, SpritesFollowTheLanguageAndAMissingKeyClearsThePicture) {
    engine::GameObject* go = engine::GameObject::Create("Picture");
    auto* image = go->AddComponent<engine::Image>();
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    // The type is left at its default, which selects the Image; the SpriteRenderer on the same
    // object stays untouched.
    auto* sprite = go->AddComponent<LocalizedSprite>();
    sprite->key = "LocalizedSprite";
    world.Step(2);
    EXPECT_EQ(image->sprite(), englishSprite);
    EXPECT_EQ(renderer->sprite(), nullptr);  // not its type

    ASSERT_TRUE(QELLocalization::ChangeLanguage(Language::French));
    // French has no sprite under this key. The picture is cleared rather than left showing the
    // English one.
    EXPECT_EQ(image->sprite(), nullptr);
}

TEST_F(WithStore, AudioPlaysTheKeysClipOnceAtTheOrigin) {
    // The cast to a reference throws std::bad_cast if the world uses another backend, so the test
    // stops here instead of checking nothing.
    auto& recording =
        dynamic_cast<engine::RecordingAudioBackend&>(world.world().GetSystem<engine::AudioSystem>().backend());
    auto* audio = engine::GameObject::Create("Speaker")->AddComponent<LocalizedAudio>();
    audio->Play();  // no key
    audio->key = "Missing";
    audio->Play();
    EXPECT_EQ(audio->clip, nullptr);
    // Gives the two earlier Play calls a frame to reach the backend, so the empty list means that
    // neither started a sound.
    world.Step();
    EXPECT_TRUE(recording.starts().empty());

    audio->key = "Hello";
    audio->Play();
    world.Step();
    EXPECT_EQ(audio->clip, hello);
    const auto starts = recording.starts();
    // Stops the test on any other count, since the checks below read the first entry.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].clip, "hello");
    EXPECT_EQ(starts[0].volume, 1.0f);
    EXPECT_EQ(starts[0].position, (engine::Vector3{0, 0, 0}));
}

// No store anywhere: the component still registers and gets its text at the first successful change.
TEST(LocalizedStringWithoutStore, IsRefreshedByTheFirstSuccessfulChange) {
    // Declared before the world, so it is destroyed after it and the folder lasts as long as the
    // world that uses it. Nothing is written into it, so no store can come from there.
    testing::ScratchAssets assets;
    testing_support::TestWorld world{testing::InAssets(assets)};
    LocalizedString* text = AddText("Label", "Notice01", TextComponentType::Text);
    world.Step(3);
    // Having no store does not prevent registration. The component waits in the list with an empty
    // text.
    EXPECT_TRUE(Registered(text));
    EXPECT_EQ(text->label->text(), "");

    PlaceStore({MakeLanguage(Language::English, {{"Notice01", "Come back"}})});
    // No step runs after the store is placed, so the label must be refreshed within these calls.
    // The component registered earlier and is reached through the list, without having to start
    // again.
    EXPECT_EQ(QELLocalization::GetValueOf("Notice01"), "Come back");
    EXPECT_EQ(text->label->text(), "Come back");
}

}  // namespace
}  // namespace VeyraEngine::Localization
