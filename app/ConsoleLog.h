#pragma once
// The game's log on the console: warnings and errors always, the information lines only with
// --verbose, so that a player (or the demo's score lines) is not buried under them.
namespace wibblo {

void RouteLogToConsole(bool verbose);

}  // namespace wibblo
