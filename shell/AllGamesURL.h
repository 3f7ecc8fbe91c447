#pragma once
// Two of the maker's addresses, for scene controls that link to them. The values are build
// settings (AppSettings), not literals.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace Zelvo::Plus {

class AllGamesURL : public engine::MonoBehaviour {
public:
    static std::string FacebookURL();  // the maker's social page
    static std::string MoreGameURL();  // the maker's more-games web page
};

}  // namespace Zelvo::Plus
