/*
 * Answers each address query by loading the app settings afresh, so nothing is cached here and a
 * missing setting comes back as an empty string.
 */
#include "shell/AllGamesURL.h"

#include "engine/data/Register.h"
#include "shell/AppSettings.h"

namespace Zelvo::Plus {

std::string AllGamesURL::FacebookURL() { return AppSettings::Load().facebookUrl; }
std::string AllGamesURL::MoreGameURL() { return AppSettings::Load().moreGamesUrl; }

namespace {
const bool registered =
    engine::RegisterComponent<AllGamesURL, engine::MonoBehaviour>("Zelvo.Plus.AllGamesURL", "Zelvo.Plus", [](auto&) {});
}  // namespace

}  // namespace Zelvo::Plus
