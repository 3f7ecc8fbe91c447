// The game is the last code module.
#include "engine/data/TypeRegistry.h"

namespace {
const bool kDeclared = [] {
    engine::TypeRegistry::Instance().DeclareModule("Zelvo.Wibblo", 3);
    return true;
}();
}  // namespace
