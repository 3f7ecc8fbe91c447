#pragma once
// A benchmark's start: a game that begins at once with a long chain behind the head, laid out as a
// spiral from the playfield's centre so its lines are of every length and direction. The head is
// left without its collider, so no line ends that game (and it eats nothing): it measures play,
// not the ending. Everything else runs as in any game: steering, the pulse, lines, drawing.
namespace Zelvo::Wibblo {

class GameManager;

// Starts the game and joins `segments` circles; false when the controller cannot spawn any.
bool StartWithLongChain(GameManager& gm, int segments);

}  // namespace Zelvo::Wibblo
