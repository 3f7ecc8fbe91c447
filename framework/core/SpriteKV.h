#pragma once
// A localized sprite under its name.
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"
#include "framework/core/KeyValue.h"

namespace VeyraEngine {

class SpriteKV : public KeyValue<std::shared_ptr<engine::Sprite>> {
public:
    SpriteKV() = default;
    SpriteKV(std::string name, std::shared_ptr<engine::Sprite> value) : KeyValue(std::move(name), std::move(value)) {}
};

}  // namespace VeyraEngine
