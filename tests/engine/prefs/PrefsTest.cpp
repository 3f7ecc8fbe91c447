#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;

namespace {

class PrefsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("wibblo-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = (dir / "settings.json").string();
    }
    void TearDown() override {
        engine::FilePrefsStore::SetSaveHookForTests(nullptr);
        fs::remove_all(dir);
    }
    fs::path dir;
    std::string file;
};

TEST_F(PrefsFileTest, RoundTripOfEveryType) {
    {
        engine::FilePrefsStore store(file);
        store.Set("_BESTSCORE", 12);
        store.Set("___MUSIC_VOLUME___", 0.25f);
        store.Set("userlanguage", std::string("French"));
        ASSERT_TRUE(store.Save());
    }
    engine::FilePrefsStore again(file);
    EXPECT_EQ(std::get<int>(*again.Get("_BESTSCORE")), 12);
    EXPECT_EQ(std::get<float>(*again.Get("___MUSIC_VOLUME___")), 0.25f);
    EXPECT_EQ(std::get<std::string>(*again.Get("userlanguage")), "French");
}

TEST_F(PrefsFileTest, ACrashMidSaveLeavesThePreviousFile) {
    {
        engine::FilePrefsStore store(file);
        store.Set("_LASTSCORE", 3);
        ASSERT_TRUE(store.Save());
        store.Set("_LASTSCORE", 4);
        engine::FilePrefsStore::SetSaveHookForTests([](const std::string&) { return false; });
        store.Save();
    }
    engine::FilePrefsStore::SetSaveHookForTests(nullptr);
    engine::FilePrefsStore again(file);
    EXPECT_EQ(std::get<int>(*again.Get("_LASTSCORE")), 3);
}

TEST_F(PrefsFileTest, CorruptFileIsMovedAsideAndDefaultsApply) {
    std::ofstream(file) << "{\"_BESTSCORE\": {\"type\": \"int\", \"val";
    engine::LogCapture log;
    engine::FilePrefsStore store(file);
    EXPECT_TRUE(store.values().empty());
    EXPECT_TRUE(fs::exists(file + ".corrupt"));
    EXPECT_TRUE(log.Contains("could not be read", engine::LogLevel::Error));
}

TEST(PlayerPrefs, DefaultsAndTypes) {
    testing_support::TestWorld tw;
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Sound", 1), 1);
    engine::PlayerPrefs::SetInt("Sound", 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Sound", 1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Sound", "x"), "x") << "another type reads as the default";
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("Sound"));
    engine::PlayerPrefs::DeleteKey("Sound");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Sound"));
}

}  // namespace
