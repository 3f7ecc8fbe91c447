/*
 * Registers the spawn row's fields by name during static initialisation, so that stored data can
 * be matched to them.
 */
#include "game/CircleColor.h"

#include "engine/data/Register.h"

namespace Zelvo::Wibblo {
namespace {
const bool registered = engine::RegisterType<CircleColor>("Zelvo.Wibblo.CircleColor", "Zelvo.Wibblo", [](auto& t) {
    t.Field("_color", &CircleColor::_color);
    t.Field("_proportion", &CircleColor::_proportion);
    t.Field("type", &CircleColor::type);
});
}  // namespace
}  // namespace Zelvo::Wibblo
