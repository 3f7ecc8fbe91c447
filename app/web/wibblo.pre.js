// Runs inside wibblo.js before the game: what the page reads of the game, and how the runtime's
// start-up is cut into tasks of its own so that none blocks the page for long.
window.wibblo = window.wibblo || {};
// The game as `wibblo --state-out` writes it, as an object (null before the game has started).
window.wibblo.state = function () {
  return Module._wibblo_state ? JSON.parse(UTF8ToString(Module._wibblo_state())) : null;
};

// main() in a task after the static constructors' (the runtime runs both in one otherwise).
Module.noInitialRun = true;
Module.onRuntimeInitialized = function () {
  setTimeout(function () { callMain([]); }, 0);
};

// A new WebGL context turns on every extension the browser has, each a wait for the graphics
// process (up to 45 ms on a fast desktop, in the seconds the audit watches): only those the runtime wires
// up itself are turned on. The game draws with none of the others; code that comes to need one
// turns it on where it is used (emscripten_webgl_enable_extension).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // A canvas that gives no WebGL context: the page says so, whatever the runtime then throws
  // (the renderer's fallback has no 2D context either). A later context that works clears it.
  var create = GL.createContext;
  GL.createContext = function () {
    var handle = create.apply(this, arguments);
    Module.webglRefused = !handle;
    return handle;
  };

  var all = GL.initExtensions;
  GL.initExtensions = function (context) {
    context = context || GL.currentContext;
    if (!context || context.initExtensionsDone) return;
    var gl = context.GLctx;
    var realGet = gl.getSupportedExtensions;
    gl.getSupportedExtensions = function () { return []; }; // the loop over them turns on none
    try {
      all(context);
    } finally {
      gl.getSupportedExtensions = realGet;
    }
  };
});
