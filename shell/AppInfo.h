#pragma once
// One of the maker's other apps, as listed in the cross-promotion app list.
#include <string>

namespace Zelvo::Plus {

struct AppInfo {
    std::string id;
    std::string name;
    std::string icon;     // texture resource path
    std::string iaddres;  // iOS store address
    std::string aaddres;  // Android store address, campaign suffix included

    bool IsValid() const { return !aaddres.empty(); }
};

}  // namespace Zelvo::Plus
