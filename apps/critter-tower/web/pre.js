// The page's side of the game: the command line from the page's address, the saved progress kept
// in IndexedDB, the log in the console and, for errors and what stops the game, in the page.
var Module = typeof Module !== 'undefined' ? Module : {};

// SDL's sound calls this (newer Emscriptens have it): browsers start sound only after a touch,
// a click or a key, so the first of these resumes it.
function autoResumeAudioContext(context) {
  ['pointerdown', 'touchend', 'keydown'].forEach(function (name) {
    window.addEventListener(name, function resume() {
      if (context.state === 'suspended') context.resume();
      window.removeEventListener(name, resume, true);
    }, true);
  });
}
(function () {
  var query = new URLSearchParams(location.search);
  var args = ['--resources', '/resources', '--data-dir', '/data'];
  // ?start-level=N&seed=S pass on as they are; ?input=SCRIPT is the text of an --input file.
  ['start-level', 'seed', 'dt'].forEach(function (name) {
    if (query.has(name)) args.push('--' + name, query.get(name));
  });
  if (query.has('input')) args.push('--input', '/page/input.txt');
  Module.arguments = args;

  // What a test or a benchmark reads back: frames presented (when the first was, in ms since
  // navigation; what each cost the game), stores finished and whether one runs, error lines.
  var state = (window.critterTower = { frames: 0, firstFrameMs: null, frameWorkMs: [],
                                       frameIntervalMs: [], saves: 0, storing: false,
                                       errors: [] });
  var lastFrame = null;
  Module.onFrame = function (workMs) {
    var now = performance.now();
    if (state.frames++ === 0) state.firstFrameMs = now;
    if (state.frameWorkMs.length < 100000) {
      state.frameWorkMs.push(workMs);
      if (lastFrame !== null) state.frameIntervalMs.push(now - lastFrame);
    }
    lastFrame = now;
  };

  function show(text) {
    var box = document.getElementById('message');
    if (!box) return;
    box.textContent += (box.textContent ? '\n' : '') + text;
    box.hidden = false;
  }
  Module.print = function (text) { console.log(text); };
  // The game logs every line on stderr with its level in front.
  Module.printErr = function (text) {
    text = text.replace(/\x1b\[[0-9;]*m/g, '');
    if (text.startsWith('[info]')) return console.log(text);
    if (text.startsWith('[warning]')) return console.warn(text);
    state.errors.push(text);
    console.error(text);
    show(text);
  };
  Module.canvas = document.getElementById('canvas');

  // What nothing caught (a C++ exception, which this build cannot catch, an abort, a fault in the
  // page's script) leaves the game in no known state: its frames stop and the page says so once
  // instead of freezing silently.
  var stopped = false;
  function stoppedBy(what) {
    if (stopped) return;
    stopped = true;
    if (typeof Browser !== 'undefined') Browser.mainLoop.pause();
    var text = 'the game stopped on an error: ' + what + ' (reload the page to play on)';
    state.errors.push(text);
    console.error(text);
    show(text);
  }
  Module.onAbort = function (what) { stoppedBy(String(what)); };
  window.addEventListener('error', function (event) {
    var error = event.error;
    stoppedBy(error instanceof Error ? error.message : String(error === undefined ? event.message
                                                                                   : error));
  });
  window.addEventListener('unhandledrejection', function (event) {
    var reason = event.reason;
    stoppedBy(reason instanceof Error ? reason.message : String(reason));
  });

  // One IndexedDB sync at a time; a store asked for meanwhile runs after it. Each sync is one
  // transaction, so a page closed in the middle keeps the record of the sync before.
  var again = false;
  Module.persistData = function () {
    if (state.storing) { again = true; return; }
    state.storing = true;
    FS.syncfs(false, function (error) {
      state.storing = false;
      if (error) console.error('cannot store the saved progress: ' + error);
      else state.saves++;
      if (again) { again = false; Module.persistData(); }
    });
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    FS.mkdir('/page');
    if (query.has('input')) FS.writeFile('/page/input.txt', query.get('input'));
    addRunDependency('saved-progress');
    FS.syncfs(true, function (error) {
      if (error) console.error('cannot read the saved progress: ' + error);
      removeRunDependency('saved-progress');
    });
  });

  // The browser's Back is the game's: an entry of our own stays on top of the history.
  history.pushState({ game: true }, '');
  window.addEventListener('popstate', function () {
    history.pushState({ game: true }, '');
    if (Module._ct_browser_back) Module._ct_browser_back();
  });
})();
