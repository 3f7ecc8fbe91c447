// The shell loads after the framework and before the game.
#include "engine/data/TypeRegistry.h"

namespace {
const bool kDeclared = [] {
    engine::TypeRegistry::Instance().DeclareModule("Zelvo.Plus", 2);
    return true;
}();
}  // namespace
