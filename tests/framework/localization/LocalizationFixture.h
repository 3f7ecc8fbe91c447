#pragma once
// A test world with a localization store built in code or from files in a scratch assets folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "framework/localization/LocalizedLanguage.h"
#include "framework/localization/QELLocalization.h"
#include "support/TestWorld.h"

namespace VeyraEngine::Localization::testing {

using Texts = std::initializer_list<std::pair<const char*, const char*>>;

inline LocalizedLanguage MakeLanguage(Language language, Texts texts) {
    LocalizedLanguage table;
    table.Language(language);
    for (const auto& [key, value] : texts) table.LocalizedStrings().emplace_back(key, value);
    return table;
}

// Places a store holding `languages` in the active scene.
inline QELLocalization& PlaceStore(std::initializer_list<LocalizedLanguage> languages) {
    auto* store = engine::GameObject::Create("Store")->AddComponent<QELLocalization>();
    for (const LocalizedLanguage& language : languages) store->AddLanguage(language);
    return *store;
}

// An assets folder of its own, removed afterwards; files are written into it by path.
class ScratchAssets {
public:
    ScratchAssets() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               (std::string("wibblo-loc-") + test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~ScratchAssets() { std::filesystem::remove_all(dir_); }

    void Write(const std::string& path, const std::string& text) const {
        const auto file = dir_ / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    std::string dir() const { return dir_.string(); }

private:
    std::filesystem::path dir_;
};

inline testing_support::TestWorldOptions InAssets(const ScratchAssets& assets) {
    testing_support::TestWorldOptions options;
    options.assetsDir = assets.dir();
    return options;
}

}  // namespace VeyraEngine::Localization::testing
