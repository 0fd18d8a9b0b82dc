// Downloads the game (code and content package) with a progress bar, starts it on the canvas, and
// says in words what went wrong when something does. Test and bug-report hooks are on
// window.binwhirl.
'use strict';

(function () {
  var CODE = 'binwhirl.wasm';
  var CONTENT = 'binwhirl.data';
  var SCRIPTS = ['binwhirl.content.js', 'binwhirl.js'];

  var root = document.documentElement;
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var fill = loading.querySelector('.fill');
  var bar = loading.querySelector('.bar');
  var label = loading.querySelector('.label');
  var failure = document.getElementById('failure');
  var failed = false;

  var hooks = (window.binwhirl = {
    firstFrameMs: null,
    // The first frame of the menu the player can tap (the first frame is the start-up banner).
    menuReadyMs: null,
    failure: null,
    // The desktop's --dump-state object, plus what the browser adds under "web".
    state: function () {
      if (!window.Module || !Module._binwhirl_state_json || hooks.firstFrameMs === null) return null;
      return JSON.parse(Module.UTF8ToString(Module._binwhirl_state_json()));
    },
    // The last frame drawn again over all of the canvas, which keeps its pixels between frames.
    redrawWhole: function () {
      if (window.Module && Module._binwhirl_redraw_whole) Module._binwhirl_redraw_whole();
    },
    filesPersisted: 0,
  });

  function fail(reason) {
    if (failed) return;
    failed = true;
    hooks.failure = reason;
    failure.querySelector('.reason').textContent = reason;
    loading.hidden = true;
    canvas.hidden = true;
    failure.hidden = false;
  }

  // The game's own code failing where nothing catches it leaves a frozen canvas: say so instead.
  window.addEventListener('error', function (event) {
    if (!event.filename || event.filename.indexOf('binwhirl') < 0) return;
    fail('The game stopped unexpectedly (' + event.message + '). Try again.');
  });

  failure.querySelector('.retry').addEventListener('click', function () {
    location.reload();
  });

  if (typeof WebAssembly !== 'object' || !window.fetch || !window.Promise) {
    fail('This browser is too old for the game. A current browser plays it.');
    return;
  }

  // Both downloads feed one bar; a server that does not give the sizes gets a moving stripe.
  // The bar moves once every answer has come with its size (null: not answered yet).
  var progress = {};
  function showProgress() {
    var loaded = 0;
    var total = 0;
    var sized = true;
    var answered = true;
    Object.keys(progress).forEach(function (name) {
      loaded += progress[name].loaded;
      total += progress[name].total || 0;
      if (progress[name].total === null) answered = false;
      if (progress[name].total === 0) sized = false;
    });
    loading.classList.toggle('unsized', !sized);
    if (answered && sized && total > 0) {
      var percent = Math.min(100, Math.floor((loaded * 100) / total));
      fill.style.width = percent + '%';
      bar.setAttribute('aria-valuenow', String(percent));
      label.textContent = 'Loading\u2026 ' + percent + '%';
    }
  }

  // The code is compiled as it arrives rather than once all of it is here, and from the answer
  // itself, which lets the browser keep the compiled code for the next visit. Null where the
  // browser cannot compile that way; the downloaded bytes are compiled then.
  var compiledWhileDownloading = null;

  function download(name) {
    progress[name] = { loaded: 0, total: null };
    return fetch(name).then(
      function (response) {
        if (!response.ok) {
          throw new Error('Part of the game (' + name + ') is missing on the server (error ' + response.status + '). Try again later.');
        }
        if (name === CODE && WebAssembly.compileStreaming) {
          compiledWhileDownloading = WebAssembly.compileStreaming(response.clone()).catch(function () { return null; });
        }
        var total = Number(response.headers.get('Content-Length')) || 0;
        progress[name].total = total;
        showProgress();
        if (!response.body || !response.body.getReader) return response.arrayBuffer();
        var reader = response.body.getReader();
        var parts = [];
        var received = 0;
        function pump() {
          return reader.read().then(function (step) {
            if (step.done) {
              var bytes = new Uint8Array(received);
              var offset = 0;
              parts.forEach(function (part) {
                bytes.set(part, offset);
                offset += part.length;
              });
              return bytes.buffer;
            }
            parts.push(step.value);
            received += step.value.length;
            progress[name].loaded = received;
            showProgress();
            return pump();
          });
        }
        return pump();
      },
      function () {
        throw new Error('The game could not be downloaded. Check the connection and try again.');
      });
  }

  function loadScript(src) {
    return new Promise(function (resolve, reject) {
      var script = document.createElement('script');
      script.src = src;
      script.onload = resolve;
      script.onerror = function () {
        reject(new Error('Part of the game (' + src + ') could not be downloaded. Check the connection and try again.'));
      };
      document.body.appendChild(script);
    });
  }

  function onFirstFrame() {
    hooks.firstFrameMs = performance.now();
    root.classList.add('game-running');
    canvas.focus();
    registerServiceWorker();
  }

  // After the first frame, so that the worker's own downloads never slow down the first start.
  function registerServiceWorker() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('binwhirl: no offline copy: ' + error);
    });
  }

  // "?screen=NAME" opens that screen instead of the first one, as the desktop's --start-screen does
  // (tests and the team's tools use it). Only a plain name passes.
  var query = new URLSearchParams(location.search);
  var startScreen = query.get('screen');
  var gameArguments = startScreen && /^[A-Za-z][A-Za-z0-9_]{0,39}$/.test(startScreen) ? ['--start-screen', startScreen] : [];
  // "?nointro" starts as a returning player, past the splash and the first-run video (--no-intro).
  if (query.has('nointro')) gameArguments.push('--no-intro');
  // "?tutorialDone=1" stores the guided first game as played, as --tutorial-done does, so that a
  // test's tap on Play starts a normal game in a fresh browser profile.
  if (query.get('tutorialDone') === '1') gameArguments.push('--tutorial-done');

  Promise.all([download(CODE), download(CONTENT)])
    .then(function (files) {
      label.textContent = 'Starting\u2026';
      window.Module = {
        canvas: canvas,
        arguments: gameArguments,
        wasmBinary: files[0],
        instantiateWasm: function (imports, receiveInstance) {
          Promise.resolve(compiledWhileDownloading)
            .then(function (compiled) { return compiled || WebAssembly.compile(files[0]); })
            .then(function (compiled) { return WebAssembly.instantiate(compiled, imports); })
            .then(function (instance) { receiveInstance(instance); })
            .catch(function (error) { fail('The game could not start (' + error + '). Try again.'); });
          return {};
        },
        // The content package's script asks for its data here before fetching it itself.
        getPreloadedPackage: function (name) {
          return name.split('/').pop() === CONTENT ? files[1] : null;
        },
        print: function (text) { console.log(text); },
        printErr: function (text) { console.warn(text); },
        onFirstFrame: onFirstFrame,
        onMenuReady: function () { hooks.menuReadyMs = performance.now(); },
        onFilesPersisted: function () { hooks.filesPersisted++; },
        onGameFailed: function (reason) { fail(reason); },
        onAbort: function (what) {
          fail('The game stopped unexpectedly' + (what ? ' (' + what + ')' : '') + '. Try again.');
        },
      };
      return SCRIPTS.reduce(function (chain, src) {
        return chain.then(function () { return loadScript(src); });
      }, Promise.resolve());
    })
    .catch(function (error) {
      fail(error && error.message ? error.message : String(error));
    });
})();
