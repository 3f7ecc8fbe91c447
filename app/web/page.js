// The page around the game: checks what the browser can do, downloads the game with a real
// progress bar, says in words what went wrong, and installs the offline copy.
// The game's own glue (wibblo.js) reads the Module object set up here.
'use strict';

// Filled by the game's glue (state()) and by the page (firstFrameAt, the time of the first drawn
// frame in ms since navigation): for tests, benchmarks and bug reports.
window.wibblo = window.wibblo || {};

var Module = (function () {
  var site = self.WIBBLO_SITE || { version: '', files: {} }; // written into the page by the build
  var loading = document.getElementById('loading');
  var problem = document.getElementById('problem');
  var fill = loading.querySelector('.fill');
  var bar = loading.querySelector('.bar');
  var percent = loading.querySelector('.percent');
  var started = false;
  var failed = false;

  // ---- the player's language: the one the game last played in, else the browser's ----

  var allWords = self.WIBBLO_WORDS || {};
  function playerLanguage() {
    var chosen = null;
    try {
      chosen = localStorage.getItem('wibblo-language');
    } catch (e) {} // storage switched off
    if (chosen && allWords[chosen]) return chosen;
    var codes = self.WIBBLO_LANGUAGE_CODES || {};
    var tags = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
    for (var i = 0; i < tags.length; ++i) {
      var tag = String(tags[i]);
      var code = tag.split(/[-_]/)[0].toLowerCase();
      if (code === 'zh') return /TW|HK|MO|Hant/i.test(tag) ? 'ChineseTW' : 'Chinese';
      if (codes[code]) return codes[code];
    }
    return 'English';
  }
  var language = playerLanguage();
  var words = allWords[language] || allWords.English || {};
  // The page's text `key` with {0}, {1} filled in; English where a language lacks it.
  function say(key) {
    var text = words[key] || (allWords.English || {})[key] || key;
    var args = Array.prototype.slice.call(arguments, 1);
    return text.replace(/\{(\d)\}/g, function (m, n) { return args[n] !== undefined ? args[n] : m; });
  }
  problem.querySelector('h1').textContent = say('title');
  problem.querySelector('.retry').textContent = say('retry');
  var languageCodes = { ChineseTW: 'zh-TW', Chinese: 'zh' };
  Object.keys(self.WIBBLO_LANGUAGE_CODES || {}).forEach(function (code) {
    var name = self.WIBBLO_LANGUAGE_CODES[code];
    if (!languageCodes[name]) languageCodes[name] = code;
  });
  document.documentElement.lang = languageCodes[language] || 'en';
  if (language === 'Arabic') problem.dir = 'rtl';

  // `reason` in the player's words; `detail`, the runtime's own (English) words, follows it.
  function fail(reason, detail) {
    if (failed) return;
    failed = true;
    problem.querySelector('.reason').textContent = detail ? reason + ' (' + detail + ')' : reason;
    problem.hidden = false;
    loading.hidden = true;
  }
  problem.querySelector('.retry').addEventListener('click', function () { location.reload(); });

  // What the browser lacks, in words, or '' when it may run the game. Cheap checks only: a
  // context made here to try WebGL costs a phone's processor a long pause, and the game's own
  // canvas tells (onCannotDraw) when WebGL is there but cannot be used.
  function missingFeature() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') return say('noWasm');
    if (typeof WebGLRenderingContext !== 'function') return say('noWebgl');
    return '';
  }

  // ---- progress: bytes of the program and of the packed assets, as they arrive ----

  var bytes = {}; // file -> { loaded, total }
  function sizeOf(name) {
    return site.files[name] ? site.files[name].bytes : 0;
  }
  // The game's files have content-hashed names on the site; the list maps the plain ones.
  function urlOf(name) {
    return site.files[name] ? site.files[name].url : name;
  }
  function showProgress() {
    var loaded = 0, total = 0;
    Object.keys(bytes).forEach(function (k) {
      loaded += Math.min(bytes[k].loaded, bytes[k].total || bytes[k].loaded);
      total += bytes[k].total || bytes[k].loaded;
    });
    var share = total > 0 ? loaded / total : 0;
    // The last hundredth is the start-up after the downloads.
    var shown = Math.floor((started ? 1 : Math.min(share, 0.99)) * 100);
    fill.style.transform = 'scaleX(' + shown / 100 + ')';
    bar.setAttribute('aria-valuenow', String(shown));
    percent.textContent = shown + ' %';
  }
  bytes.program = { loaded: 0, total: sizeOf('wibblo.wasm') };
  bytes.data = { loaded: 0, total: sizeOf('wibblo.data') };

  // The program, compiled while it downloads (the browser feeds the compiler itself, off the
  // page's thread; a copy of the stream counts the bytes), before wibblo.js asks for it.
  function fetchProgram() {
    return fetch(urlOf('wibblo.wasm'), { credentials: 'same-origin' }).then(function (response) {
      if (!response.ok) throw new Error(say('refused', 'wibblo.wasm', 'HTTP ' + response.status));
      var length = Number(response.headers.get('Content-Length')) || 0;
      if (!bytes.program.total && !response.headers.get('Content-Encoding')) bytes.program.total = length;
      countProgram(response.clone());
      return compile(response);
    }, function () {
      throw new Error(say('lost', 'wibblo.wasm'));
    });
  }

  function countProgram(copy) {
    if (!copy.body || typeof copy.body.getReader !== 'function') return;
    var reader = copy.body.getReader();
    (function next() {
      reader.read().then(function (chunk) {
        if (chunk.done) return;
        bytes.program.loaded += chunk.value.byteLength;
        showProgress();
        next();
      }, function () {}); // a broken download fails the compile, which says so
    })();
  }

  // A WebAssembly.Module; from the whole download where the browser cannot compile a stream
  // (no compileStreaming, or a server that sends another type than application/wasm).
  function compile(response) {
    var whole = function (r) {
      return r.arrayBuffer().then(function (b) { return WebAssembly.compile(b); });
    };
    if (typeof WebAssembly.compileStreaming !== 'function') return whole(response);
    var spare = response.clone();
    return WebAssembly.compileStreaming(response).catch(function () { return whole(spare); });
  }

  // ---- the Module object that wibblo.js picks up ----

  var dependencies = 0;
  var program = null; // the download and compile, started before wibblo.js arrives
  var module = {
    canvas: document.getElementById('canvas'),

    // Where the runtime finds the packed assets, and the game the files it fetches later (fonts).
    locateFile: urlOf,

    // wibblo.js asks for its program here instead of fetching it itself.
    instantiateWasm: function (imports, receive) {
      (program || fetchProgram())
        .then(function (compiled) {
          return WebAssembly.instantiate(compiled, imports).then(function (instance) { receive(instance, compiled); });
        })
        .catch(function (e) { fail(e && e.message ? e.message : String(e)); });
      return {}; // the exports arrive later, through receive
    },

    // Status lines of the runtime; the packed assets report "Downloading data... (12/345)".
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m) {
        bytes.data.loaded = Number(m[1]);
        bytes.data.total = Number(m[2]) || bytes.data.total;
        showProgress();
      }
    },

    // Files and start-up steps still pending; when none are left only the first frame remains.
    monitorRunDependencies: function (left) {
      dependencies = Math.max(dependencies, left);
      if (left === 0 && dependencies > 0) {
        bytes.data.loaded = bytes.data.total;
        showProgress();
      }
    },

    // Called by the game after its first drawn frame.
    onFirstFrame: function () {
      if (started) return;
      started = true;
      window.wibblo.firstFrameAt = performance.now();
      showProgress();
      loading.classList.add('done');
      setTimeout(function () { loading.hidden = true; }, 300);
      installOffline();
    },

    // Called by the game when its canvas cannot draw (WebGL switched off or refused).
    onCannotDraw: function () {
      fail(say('noWebgl'));
    },

    onAbort: function (what) {
      if (module.webglRefused) return fail(say('noWebgl'));
      fail(say('stopped'), what ? String(what) : '');
    },

    // The game's background, for the strips around the play area and the browser's bar.
    onBackground: function (hex) {
      document.documentElement.style.setProperty('--theme', hex);
      var meta = document.querySelector('meta[name="theme-color"]');
      if (meta) meta.setAttribute('content', hex);
    },

    // The language the game plays in: the next visit's error screen speaks it.
    onLanguage: function (name) {
      try {
        localStorage.setItem('wibblo-language', name);
      } catch (e) {}
    },
  };

  // The runtime's words for a packed file that did not arrive, made plain; any other error as it is.
  function explain(message) {
    var lost = /NetworkError for: (\S+)/.exec(message);
    if (lost) return [say('lost', lost[1])];
    var refused = /^(.*) : (\S+)$/.exec(message);
    if (refused) return [say('refused', refused[2].replace(/^.*\//, ''), refused[1] || 'refused')];
    return [say('failed'), message];
  }
  function failWith(error, fallback) {
    if (module.webglRefused) return fail(say('noWebgl'));
    var message = (error && error.message) || (error ? String(error) : fallback);
    fail.apply(null, explain(message));
  }

  // Before the first frame every uncaught error means the game will not start: say which.
  window.addEventListener('error', function (event) {
    if (started) return;
    failWith(event.error || (event.message ? { message: event.message } : null), 'a file did not load');
  });
  window.addEventListener('unhandledrejection', function (event) {
    if (started) return;
    failWith(event.reason, 'a promise was refused');
  });

  // ---- offline copy: the service worker caches every file of this version ----

  function installOffline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js').then(function (registration) {
      // A page served from the offline copy asks for a new version itself: browsers check on
      // their own only now and then.
      if (registration && registration.active && !registration.installing && !registration.waiting)
        return registration.update().catch(function () {}); // offline: the copy stays
    }).catch(function (e) {
      console.warn('wibblo: no offline copy:', e && e.message ? e.message : e);
    });
  }

  // ---- the page itself: no long-press menu, no pinch or double-tap zoom, no pull to refresh ----

  function refuse(event) { event.preventDefault(); }
  module.canvas.addEventListener('contextmenu', refuse);
  document.addEventListener('gesturestart', refuse);
  document.addEventListener('touchmove', function (event) {
    if (event.touches.length > 1 || event.target === module.canvas) event.preventDefault();
  }, { passive: false });

  // ---- the canvas follows its box: a change of the safe area, the bars or the layout resizes it
  // as a window resize does (the runtime listens only for those) ----

  if (typeof ResizeObserver === 'function') {
    var seen = false;
    new ResizeObserver(function () {
      if (seen) window.dispatchEvent(new Event('resize'));
      seen = true;
    }).observe(module.canvas);
  }

  // ---- start ----

  // The downloads start once the loading screen is on the screen: its paint is the page's first
  // and largest, never held behind the program's bytes or its compiling.
  var downloading = false;
  function start() {
    if (downloading) return;
    downloading = true;
    var missing = missingFeature();
    if (missing) return fail(missing);
    program = fetchProgram();
    program.catch(function (e) { fail(e.message); });
    var script = document.createElement('script');
    script.src = urlOf('wibblo.js');
    script.async = true;
    script.onerror = function () { fail(say('lost', 'wibblo.js')); };
    document.body.appendChild(script);
  }
  // A request that starts before the first paint counts, in the audit's model of a slow phone, as
  // holding that paint back: so the paint itself is waited for (its timing entry arrives once it is
  // on the screen), and the downloads start a task later.
  function afterFirstPaint(then) {
    var once = function () {
      if (then) setTimeout(then, 0);
      then = null;
    };
    if (document.visibilityState === 'hidden') return once(); // a hidden tab paints nothing
    var types = (typeof PerformanceObserver === 'function' && PerformanceObserver.supportedEntryTypes) || [];
    var watched = ['paint', 'largest-contentful-paint'].filter(function (t) { return types.indexOf(t) >= 0; });
    if (!watched.length) {
      // No paint timing (older Safari and Firefox): the frame after the next is on the screen.
      if (typeof requestAnimationFrame === 'function')
        requestAnimationFrame(function () { requestAnimationFrame(once); });
      setTimeout(once, 250);
      return;
    }
    var observers = watched.map(function (type) {
      var observer = new PerformanceObserver(function (list) {
        var painted = list.getEntries().some(function (e) { return e.name !== 'first-paint'; });
        if (!painted) return;
        observers.forEach(function (o) { o.disconnect(); });
        once();
      });
      observer.observe({ type: type, buffered: true });
      return observer;
    });
    setTimeout(once, 1000); // a paint that is never reported must not keep the game from starting
  }
  showProgress();
  afterFirstPaint(start);
  return module;
})();
