/*
 * Registers DoubleColor and its two colours with the engine under fixed names during static
 * initialisation, and defines its checked index operator.
 */
#include "framework/interpolations/DoubleColor.h"

#include <stdexcept>
#include <string>

#include "engine/data/Register.h"

namespace VeyraEngine::Interpolations {

namespace {
const bool registered =
    engine::RegisterType<DoubleColor>("VeyraEngine.Interpolations.DoubleColor", "VeyraEngine", [](auto& t) {
        t.Field("first", &DoubleColor::first);
        t.Field("second", &DoubleColor::second);
    });
}  // namespace

// Returns a copy, so changing the result leaves the pair as it was.
engine::Color DoubleColor::operator[](int index) const {
    if (index == 0) return first;
    if (index == 1) return second;
    throw std::out_of_range("DoubleColor index must be 0 or 1, got " + std::to_string(index));
}

}  // namespace VeyraEngine::Interpolations
