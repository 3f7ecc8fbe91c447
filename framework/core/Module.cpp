// The framework loads after the engine and before the product.
#include "engine/data/TypeRegistry.h"

namespace {
const bool kDeclared = [] {
    engine::TypeRegistry::Instance().DeclareModule("VeyraEngine", 1);
    return true;
}();
}  // namespace
