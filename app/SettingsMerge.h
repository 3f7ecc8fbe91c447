#pragma once
// How two copies of the game on one data folder combine the stored settings when one saves:
// the rule of each key that plain "what this copy changed wins" would get wrong.
#include "engine/prefs/PrefsMerge.h"

namespace wibblo {

const engine::MergeRules& SettingsMergeRules();

}  // namespace wibblo
