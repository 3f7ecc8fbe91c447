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

// A new WebGL context turns on every extension the browser has, one slow call each: only those
// the runtime wires up itself at once, the others one a task after the first frame (nothing drawn
// before it uses them).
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
    var later = gl.getSupportedExtensions ? gl.getSupportedExtensions() || [] : [];
    var realGet = gl.getSupportedExtensions;
    gl.getSupportedExtensions = function () { return []; }; // the loop over them waits
    try {
      all(context);
    } finally {
      gl.getSupportedExtensions = realGet;
    }
    var turnOn = function () {
      var name = later.shift();
      if (name === undefined) return;
      if (!name.includes('lose_context') && !name.includes('debug')) gl.getExtension(name);
      setTimeout(turnOn, 0);
    };
    var first = Module.onFirstFrame;
    Module.onFirstFrame = function () {
      if (first) first.apply(this, arguments);
      Module.onFirstFrame = first;
      setTimeout(turnOn, 0);
    };
  };
});
