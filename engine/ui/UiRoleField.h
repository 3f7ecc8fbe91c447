#pragma once
// Scenes name a graphic's role by its palette entry ("role": "card"); "" is no role.
#include <string>

#include "engine/data/FieldCodec.h"
#include "engine/ui/UiStyle.h"

namespace engine {

template <>
struct FieldCodec<UiRole, void> {
    static void Read(UiRole& v, const DataValue& d, LoadContext&) {
        const std::string name = d.isNull() ? std::string() : d.asString();
        v = UiRoleFromName(name);
        if (v == UiRole::None && !name.empty()) d.Fail("unknown UI role \"" + name + "\"");
    }
    static void Remap(UiRole&, const RemapFn&) {}
};

}  // namespace engine
