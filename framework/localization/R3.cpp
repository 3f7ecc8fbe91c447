/*
 * Both functions pass a fixed key to the store on each call, so results follow the current
 * language.
 */
#include "framework/localization/R3.h"

namespace VeyraEngine::Localization {

std::shared_ptr<engine::AudioClip> R3::audios::Hello() { return QELLocalization::GetAudio("Hello"); }

std::shared_ptr<engine::Sprite> R3::sprites::LocalizedSprite() { return QELLocalization::GetSprite("LocalizedSprite"); }

}  // namespace VeyraEngine::Localization
