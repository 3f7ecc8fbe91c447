#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/World.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {

namespace {
PrefsStore& Store() { return World::Current().prefs(); }
}  // namespace

// A value stored with another type reads as the default, as a missing one does, unless it fits
// the asked type without loss.
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key).value_or(defaultValue); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key).value_or(defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key).value_or(std::string(defaultValue));
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Store().Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().Set(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().Set(key, std::string(value)); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().Has(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().Delete(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { World::Current().SavePrefs(); }

}  // namespace engine
