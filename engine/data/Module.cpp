// The engine comes first among the code modules.
#include "engine/data/TypeRegistry.h"

namespace {
const bool kDeclared = [] {
    engine::TypeRegistry::Instance().DeclareModule("engine", 0);
    return true;
}();
}  // namespace
