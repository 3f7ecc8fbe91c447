/*
 * Loads the store for a starting component and delays its first refresh, because loading can
 * succeed before any language is selected.
 */
#include "framework/localization/LocalizedRegistry.h"

#include "framework/core/Veyra.h"
#include "framework/localization/QELLocalization.h"

namespace VeyraEngine::Localization::detail {

bool LoadStoreThenRefresh(std::function<void()> refresh) {
    if (!QELLocalization::LoadIfNotInScene()) return false;
    Veyra::When([] { return QELLocalization::IsInitialized(); }, std::move(refresh));
    return true;
}

}  // namespace VeyraEngine::Localization::detail
