#pragma once
// A localized audio clip under its name.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "framework/core/KeyValue.h"

namespace VeyraEngine {

class AudioClipKV : public KeyValue<std::shared_ptr<engine::AudioClip>> {
public:
    AudioClipKV() = default;
    AudioClipKV(std::string name, std::shared_ptr<engine::AudioClip> value)
        : KeyValue(std::move(name), std::move(value)) {}
};

}  // namespace VeyraEngine
