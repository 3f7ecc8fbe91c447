// Runs inside wibblo.js before the game: what the page reads of the game.
window.wibblo = window.wibblo || {};
// The game as `wibblo --state-out` writes it, as an object (null before the game has started).
window.wibblo.state = function () {
  return Module._wibblo_state ? JSON.parse(UTF8ToString(Module._wibblo_state())) : null;
};
